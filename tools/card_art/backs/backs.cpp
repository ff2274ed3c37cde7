/*
 * Turns a table of card back designs into named pictures. BackPictures walks kBacks in order and
 * has Draw paint each entry, which stacks margin, ground, repeating pattern, emblem and edge into
 * a new Svg. The emblem is called through the entry and paints around the origin in the entry's
 * livery, so a new design needs only an emblem function and a row in the table.
 */
#include <fmt/core.h>

#include "backs/emblems.h"
#include "card_shape.h"
#include "drawing/ornaments.h"
#include "drawing/patterns.h"
#include "picture.h"

namespace patience::art {
namespace {

using namespace emblem;

// Width of the border between the card's outline and the coloured field.
constexpr double kMargin = 3;
constexpr Colour kCream = 0xFFF4DC;
constexpr Colour kIce = 0xE2F0FF;

// Paper and Foil are margins; Ruled is a paper margin with a line inside the field.
enum class Frame { Paper, Ruled, Foil };

// Filled by position in the table below, so the order of the fields matters. An entry may stop
// after the livery: it then has an empty repeat and a paper margin. One that wants a frame but no
// pattern must write {} for the repeat.
struct Back {
  Emblem emblem;
  Livery livery;
  Repeat repeat;
  Frame frame = Frame::Paper;
};

// An entry's position becomes its picture's name, so the first is backs/0. Inserting, removing or
// moving an entry renames those after it; a new design at the end leaves the existing names alone.
constexpr Back kBacks[] = {
    {Medallion, {0x24509E, kIce, kPaleGold}, {&kTrellis, 0.5, 0.42}, Frame::Ruled},
    {TwinRosettes, {0xB4202C, kCream, kPaleGold}, {&kRings, 0.3, 0.35}, Frame::Ruled},
    {Cobweb, {0x34245C, 0xD8CCF4, kGold}},
    {Sailboat, {0x6CBCE8, kPaper, 0xD0402E}},
    {Fox, {0x1E5A48, kCream, 0xF07C2C}, {&kSprigs, 0.5, 0.16}},
    {Moon, {0x162258, kIce, kPaleGold}, {}, Frame::Foil},
    {Blossoms, {0xE0648C, 0xFFEEF4, 0xD03060}, {&kHemp, 0.8, 0.25}},
    {Compass, {0x14586A, kCream, kGold}, {&kGraph, 0.8, 0.22}, Frame::Ruled},
    {Bee, {0xD88A14, kCream, 0xF8C830}, {&kHoneycomb, 0.5, 0.35}},
    {Crown, {0x5C2088, kCream, kGold}, {&kDamask, 0.45, 0.25}, Frame::Foil},
    {Koi, {0x107080, kPaper, 0xF0582C}},
    {Kilim, {0xB4442A, kCream, 0xE8A030}},
    {Snowflake, {0x3884CC, kWhite, 0xB8E0FC}, {}, Frame::Ruled},
    {Owl, {0x2C2C50, kCream, 0xE8A840}, {&kTwinkle, 0.35, 0.5}},
    {Citrus, {0x1E9A8A, kCream, 0xF89420}},
    {Skyscraper, {0x1A1C24, kCream, 0xE8B848}, {}, Frame::Foil},
    {Balloon, {0x4CA4DC, kCream, 0xE8483C}},
    {Shield, {0x8E1830, kCream, kGold}, {&kHarlequin, 0.5, 0.14}, Frame::Ruled},
    {Tree, {0x1C4E30, kPaleGold, 0x8CCC58}, {}, Frame::Ruled},
    {Butterfly, {0x7C60C8, kWhite, 0xF8A030}, {&kPolka, 0.5, 0.22}},
    {Anchor, {0x1C3868, kPaper, 0xE8584A}, {&kChevron, 0.7, 0.8}},
    {Sun, {0xDC5A20, kCream, 0xFCC838}, {}, Frame::Ruled},
    {Whale, {0x58C0CC, kPaper, 0x1E4C88}, {&kRipples, 0.6, 0.4}},
    {RoseWindow, {0x382850, 0xB8A0E0, 0xF8CC48}, {&kQuatrefoil, 0.5, 0.4}, Frame::Foil},
    {Toadstool, {0x3C3020, kCream, 0xE03C30}, {&kSprigs, 0.4, 0.14}},
    {FourSuits, {0x14704A, kPaper, kGold}, {&kArgyle, 0.5, 0.2}, Frame::Ruled},
    {Peak, {0xF0A088, kPaper, 0xD83434}},
    {Planet, {0x281450, 0xF4DCC0, 0xF0885C}},
    {Sweetheart, {0xF08CA4, kWhite, 0xDC2850}, {&kTwill, 0.8, 0.3}},
    {Stag, {0x24444C, kCream, 0xD09858}, {&kTartan, 0.7, 0.13}, Frame::Ruled},
    {Lantern, {0x88141C, 0xF0482C, kGold}, {&kMeander, 0.5, 0.4}, Frame::Foil},
    {Sunflower, {0x3470C0, kIce, 0xFCC824}, {&kLinen, 0.6, 0.16}},
    {Clockwork, {0x3E2A1E, 0xD08858, 0xE0B450}, {&kCubes, 0.5, 0.14}, Frame::Foil},
    {Swan, {0x5878B8, kWhite, 0xF8B890}},
    {Mandala, {0x801858, 0xF890B0, 0xF8C050}},
    {Cactus, {0xE06848, 0xF0C080, 0xFCD878}},
    {Knot, {0x0E4C3C, 0x78C8A0, kGold}, {&kRings, 0.4, 0.25}, Frame::Foil},
    {Lighthouse, {0x1C3C6C, kPaper, 0xDC3C34}},
    {Cat, {0x6A3488, kCream, 0xFCD870}, {&kTwinkle, 0.3, 0.5}},
    {Quilt, {0x3C7C98, kCream, 0xF0A048}},
    {Lotus, {0x146868, 0xC8F0E0, 0xF070A0}, {&kScales, 0.5, 0.25}, Frame::Ruled},
    {Rocket, {0x182848, 0xF0F4FC, 0xEC4C3C}},
    {Key, {0x6C2438, 0xF0B8C0, 0xF0C868}, {&kOgee, 0.5, 0.3}, Frame::Foil},
    {Rainbow, {0x8C84DC, kWhite, kWhite}},
    {Scarab, {0x14286C, 0x30C0B8, kGold}, {&kHerringbone, 0.5, 0.2}, Frame::Foil},
    {Shell, {0x2C98A8, 0xF0F0FC, 0xFCB8A0}, {&kFans, 0.7, 0.35}, Frame::Ruled},
    {Gem, {0x481C78, kWhite, 0x58CCF0}, {}, Frame::Foil},
    {Peacock, {0x0C3844, 0x28B888, kGold}, {}, Frame::Foil},
    {LaurelSpade, {0x16161C, kGold, kGold}, {&kStarTiles, 0.5, 0.25}, Frame::Foil},
};

Svg Draw(const Back& back) {
  const Livery& livery = back.livery;
  const bool foil = back.frame == Frame::Foil;
  Svg svg(kCard.width, kCard.height);
  // The margin is not drawn as a border: the whole card is filled with foil or paper, and the
  // ground, set in by kMargin, then leaves a rim of it showing.
  DrawCardShape(svg, 0.3, Fill(foil ? Foil(svg, kGold) : kPaper));
  const Ink ground = svg.Radial({{0, livery.ground.Lighter(0.08)}, {1, livery.ground.Darker(0.14)}},
                                {0.5, 0.45}, 0.7);
  DrawCardShape(svg, kMargin, Fill(ground));
  // A ruled back clips its field at 5 rather than 3, so the pattern stops at the line and a band
  // of plain ground, 2 wide, remains outside it.
  const double inset = back.frame == Frame::Ruled ? kMargin + 2 : kMargin;
  // Taking the inset off the corner radius keeps the clipped corners parallel to the card's. The
  // clip also trims emblems that reach beyond the field, such as long rays.
  svg.Clipped(RoundedRect(kCard.Inset(inset), kCardCorner - inset), [&] {
    Cover(svg, kCard, back.repeat, livery.ink);
    // Moves the origin to the card's centre, which the emblems rely on.
    svg.Group({kCard.Centre()}, [&] { back.emblem(svg, livery); });
  });
  // Drawn after the clip has ended; inside it, the outer half of the line would be cut away.
  if (back.frame == Frame::Ruled) DrawCardShape(svg, inset, Stroke(livery.accent, 0.7));
  DrawCardEdge(svg, foil ? kGoldEdge.Darker(0.35) : 0x747166);
  return svg;
}

}  // namespace

std::vector<Picture> BackPictures() {
  std::vector<Picture> pictures;
  for (const Back& back : kBacks) {
    // The size is read before the picture is added, so it equals the entry's index.
    pictures.push_back({fmt::format("backs/{}", pictures.size()), Draw(back)});
  }
  return pictures;
}

}  // namespace patience::art
