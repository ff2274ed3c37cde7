/*
 * Builds the background pictures by running through one table of painters. Each row pairs a
 * painting function with its colours and, for the cloths, a repeating pattern. BackgroundPictures
 * walks the rows in order, gives each a fresh canvas and its own dice, and keeps the finished
 * canvas under a numbered name. The position in the table therefore decides both the picture's
 * name and the number its dice are built from.
 */
#include <fmt/core.h>

#include "backgrounds/motifs.h"
#include "picture.h"

namespace patience::art {
namespace {

using namespace motif;

// One row of the table. Trailing members may be left out and then take their defaults, which is
// why a scene names no repeat and Facets gets by with two colours.
struct Background {
  void (*paint)(Stage&);
  Mood mood;
  // Filled in by the Cloth rows only, though every painter receives it through the stage.
  Repeat repeat;
};

// Every sky is dark enough at the top for white labels.
constexpr Background kBackgrounds[] = {
    {Cloth, {0x0B3D2B, 0x1F7A55, kBlack}, {&kLinen, 0.75, 0.09}},
    {Alps, {0x1A4A86, 0x7CB0D4, kWhite, 0x0E2C40}},
    {Planks, {0x5A3418, 0x8E5C30, kWhite, 0x281408}},
    {Sunset, {0x2C2860, 0xE8805C, 0xFFE0A0, 0x1A1430}},
    {Cloth, {0x380A16, 0x861E34, 0xF0B070}, {&kDamask, 4, 0.13}},
    {Forest, {0x14444C, 0x7CB49C, 0xF8F4D0, 0x08241E}},
    {NightSky, {0x080E2C, 0x2C4488, 0xFCF0C4, 0x060A1C}},
    {CardTable, {0x0A2450, 0x1E5AA0, kPaleGold, 0x38200F}},
    {Dunes, {0x5C3460, 0xECA060, 0xFFF0C0, 0x5C2420}},
    {Pond, {0x08303C, 0x146C78, 0xF49CBC, 0x2C8050}},
    {Skyline, {0x141840, 0xA85888, 0xFCDC8C, 0x100E28}},
    {Cloth, {0x0C2C20, 0x1C5440, 0xE0C070}, {&kTartan, 5, 0.13}},
    {Blossom, {0x3C3070, 0xB86C94, 0xFFE4EC, 0x301828}},
    {Reef, {0x082C54, 0x1278A0, 0xF8C458, 0x061C38}},
    {Marble, {0x101218, 0x30343E, 0xD8B060}},
    {Windmill, {0x2464A8, 0x9CCCD8, kWhite, 0x28702C}},
    {Aurora, {0x060E24, 0x144458, 0x70F0B8, 0x04101C}},
    {Cloth, {0x0C1C44, 0x1E4484, 0xC0DCFF}, {&kScales, 5, 0.14}},
    {Canyon, {0x34488C, 0xF4A880, 0xFFECD0, 0x541C14}},
    {Bamboo, {0x184428, 0x4C8C4C, kWhite, 0x0E3820}},
    {Facets, {0x281C64, 0x1C8C9C}},
    {Island, {0x0C64A0, 0x58C8D0, kWhite, 0x0C4438}},
    {Upholstery, {0x3C1A10, 0x743820, kGold}},
    {Village, {0x101C44, 0x587CB4, 0xFCD070, 0x141C38}},
    {Cloth, {0x40280A, 0x8C6014, 0xFCD060}, {&kHoneycomb, 5, 0.13}},
    {Space, {0x0A0820, 0x2C1C5C, 0xE8A870, 0x101844}},
    {Autumn, {0x301810, 0x6C3C1C, 0xE09424, 0x982414}},
    {Contours, {0x082838, 0x1C8484}},
    {Savanna, {0x641C30, 0xEC8830, 0xFCD878, 0x240E10}},
    {Cloth, {0x1C2028, 0x444C5C, 0xD8E0F0}, {&kHerringbone, 3, 0.12}},
    {Balloons, {0x2858A8, 0x88A4D8}},
    {Sunburst, {0x0C1418, 0x183438, kGold}},
    {Lavender, {0x403C84, 0xE8A0A0, 0xFFF0C8, 0x6440A0}},
    {Cloth, {0x083838, 0x14787C, 0xF0E0B0}, {&kStarTiles, 6, 0.15}},
    {Beacon, {0x0C1830, 0x40688C, 0xFCE8A0, 0x0A1420}},
    {Parquet, {0x583418, 0xA87440, kWhite, 0x301808}},
    {Jungle, {0x062820, 0x167058, 0xE8F890, 0x042018}},
    {Ribbons, {0x380C40, 0xC03C68, 0xFCC0B0}},
    {Pyramids, {0x101C48, 0x98707C, 0xFCE4B0, 0x241828}},
    {Cloth, {0x28123C, 0x583080, 0xE8C8FF}, {&kOgee, 5, 0.14}},
    {Pagoda, {0x48585C, 0xC4B8A0, 0xDC5840, 0x182428}},
    {Bokeh, {0x101C38, 0x1C5468, 0xFCD078, 0x60D0E0}},
    {Castle, {0x1C1448, 0x7858A8, 0xF0E0F0, 0x120C28}},
    {Cloth, {0x18301C, 0x48703C, 0xE0F0B0}, {&kSprigs, 4, 0.13}},
    {Lanterns, {0x140E30, 0x702C48, 0xFCC860, 0x140A1C}},
    {Rangoli, {0x44102C, 0x982C48, kPaleGold}},
    {Cloth, {0x142434, 0x345878, 0xC8E4FF}, {&kCubes, 6, 0.12}},
    {Volcano, {0x24142C, 0xA84438, 0xFCA838, 0x180C18}},
    {Cloth, {0x4C1C10, 0xA04828, 0xFCD8A8}, {&kRings, 5, 0.12}},
    {Icebergs, {0x184868, 0x88C0CC, 0xF0FAFF, 0x0A2840}},
    {Bridge, {0x1C4C90, 0xF0B8B0, 0xFFECD0, 0x18242C}},
    {Cloth, {0x101014, 0x2C2A30, kGold}, {&kFans, 6, 0.24}},
    {Fireworks, {0x0A0C24, 0x38285C, 0xFCD070, 0x08081C}},
};

}  // namespace

// The first picture is backgrounds/0. A row put in the middle renumbers all the rows after it and
// gives them other dice, so add new rows at the end to leave existing pictures as they are.
std::vector<Picture> BackgroundPictures() {
  std::vector<Picture> pictures;
  for (const Background& background : kBackgrounds) {
    Svg svg(kTable.width, kTable.height);
    // The stage draws straight into svg, so svg must stay in place until paint has returned.
    Stage stage{svg, background.mood, background.repeat, Dice(pictures.size())};
    background.paint(stage);
    // The name is formatted before the push, so it carries the same index as the dice: the third
    // row has 2 in both.
    pictures.push_back({fmt::format("backgrounds/{}", pictures.size()), std::move(svg)});
  }
  return pictures;
}

}  // namespace patience::art
