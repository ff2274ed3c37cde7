/*
 * Holds the full table of card-face grades as constant data and hands it out through one function.
 * Each row joins four parts in the order of Grade's members: the front, the rank typeface, the
 * suit style and the court style. The rows are positional aggregates, so a part left as {} or cut
 * short takes the defaults of its own struct, and a later value can be given only when those
 * before it are there too. The types named here take effect in DrawRank, and the suit styles in
 * DrawSmallSuit and DrawBigSuit.
 */
#include "faces/grades.h"

namespace patience::art {
namespace {

// Metals that stand in for kGold. A front and its courts take their metal separately: grade 4
// keeps gold on the front and gives its courts silver, while grades 11 and 17 name silver in both
// places.
constexpr Colour kSilver = 0xB8C4D4;
constexpr Colour kCopper = 0xE09A62;

// Tones from light to dark, given in the courts part right after the two colour pairs. Grades 1
// and 2 leave the tone out and take the default of CourtStyle.
constexpr Colour kFair = 0xFBD9B8;
constexpr Colour kOlive = 0xEEC296;
constexpr Colour kTan = 0xD9A070;
constexpr Colour kBrown = 0xB87A50;

// These follow the tone in a courts part, so a row can't name one without naming a tone first.
// Grades 11 and 13 write their own colour there instead.
constexpr Colour kChestnut = 0x7A4420;
constexpr Colour kRaven = 0x3A3040;
constexpr Colour kFlaxen = 0xD8A848;
constexpr Colour kAuburn = 0xB04E22;

// Weights are measured on the 20-unit grid of the glyphs, and the pen counts towards the height of
// the mark. At 4.2 the inked letter is 24.2 units tall, so a stroke takes about 17% of the final
// height.
constexpr Type kSans{.weight = 4.2};
// The heavier pen makes the inked letter 25 units tall, so its centre lines shrink a little to fit
// the same height. The stretch widens the mark by 8% unless DrawRank's width limit is reached
// first.
constexpr Type kBubble{.weight = 5, .stretch = 1.08};
// The same pen as kSans, but with sharp ends and corners, which DrawRank then cuts level at head
// and foot.
constexpr Type kGrotesque{.weight = 4.2, .sharp = true};
constexpr Type kItalic{.weight = 4.2, .slant = 10};
// Serifs are further strokes made with the same pen. The types that ask for them keep the round
// skeleton, whose stroke ends the serif coordinates fit.
constexpr Type kSlab{.weight = 3.6, .sharp = true, .serifs = true};
constexpr Type kRoman{.weight = 2.4, .nib = {1.3, 0}, .sharp = true, .serifs = true};
constexpr Type kBookish{.weight = 2.8, .nib = {0.9, 0}, .serifs = true};
constexpr Type kBlock{.skeleton = Skeleton::Chamfered, .weight = 4.2, .sharp = true};
// The negative y tilts the nib up to the right. Strokes that run along it stay 2.8 thick, and
// those across it grow to about 5.
constexpr Type kRunic{.skeleton = Skeleton::Chamfered, .weight = 2.8, .nib = {0.9, -0.6}};
constexpr Type kPoster{
    .skeleton = Skeleton::Chamfered, .weight = 2.4, .nib = {1.5, 0}, .sharp = true};
// Ranks 8 and 10 have no curled form, so in the three curled types they appear in the round one,
// with the same pen and slant.
constexpr Type kBrush{.skeleton = Skeleton::Curled, .weight = 4.1, .slant = 5};
constexpr Type kQuill{.skeleton = Skeleton::Curled, .weight = 2.5, .nib = {1.1, -0.7}};
constexpr Type kScript{.skeleton = Skeleton::Curled, .weight = 2.6, .nib = {1.2, 0}, .slant = 9};

// Each row: the front, the type, the suits and the courts.
// clang-format off
constexpr Grade kGrades[] = {
    // 1: classic
    {{}, kSans, {}, {.backdrop = Backdrop::Halo}},
    // 2: linen
    {{0xFBF4E4, 0xA8875A, kGold, {&kLinen, 0.5, 0.2}, Border::Line}, kSlab, {Cut::Classic, Finish::Split},
     {Fashion::Imperial, Weave::Plain, Backdrop::Panel, {0xB8402E, 0xE8C88A}, {0x4A5A48, 0xE8C88A}}},
    // 3: mint
    {{0xF3FCF6, 0x4DB88C, kGold, {}, Border::Band, Ornament::Ring}, kBubble, {Cut::Plump, Finish::Gloss},
     {Fashion::Laurel, Weave::Plain, Backdrop::None, {0xE8584E, 0xFFF2D8}, {0x1F8A70, 0xFFF2D8}, kOlive}},
    // 4: drawing board
    {{0xF5F9FF, 0x4C7FC8, kGold, {&kGraph, 0.6, 0.35}, Border::Line}, kBlock, {Cut::Angular, Finish::Inline, 0x12203E},
     {Fashion::Northern, Weave::Plain, Backdrop::None, {0xD03A34, 0x4C7FC8}, {0x2C5CA8, 0xDDE8F8}, kFair, kFlaxen, kSilver}},
    // 5: sampler
    {{0xFFF6EA, 0xD9773A, kGold, {&kTartan, 0.5, 0.14}, Border::Stitches}, kBrush, {Cut::Plump, Finish::Stitched, 0x2A1C18},
     {Fashion::Gothic, Weave::Dots, Backdrop::Panel, {0xD8502E, 0x5A8A4A}, {0x5A4636, 0xD9773A}, kFair, kAuburn}},
    // 6: airmail
    {{0xFFFDF8, 0x2F5FB0, kGold, {}, Border::Airmail}, kItalic, {Cut::Classic, Finish::Engraved, 0x14203C},
     {Fashion::Imperial, Weave::Stripes, Backdrop::Halo, {0xD03A34, 0xF4F0E8}, {0x2F5FB0, 0xF4F0E8}, kTan, kRaven}},
    // 7: seaside
    {{0xF2FBFD, 0x1E9AB8, kGold, {&kRipples, 0.6, 0.18}, Border::Scallops, Ornament::Surf}, kGrotesque, {Cut::Plump, Finish::Split, 0x0C2434},
     {Fashion::Eastern, Weave::Stripes, Backdrop::None, {0xE8543E, 0x1E9AB8}, {0x14688A, 0xF4E4B8}, kBrown, kRaven}},
    // 8: herbarium
    {{0xFAFBEC, 0x5E8C3A, kGold, {&kSprigs, 0.5, 0.1}, Border::Double, Ornament::Meadow}, kBookish, {Cut::Gothic, Finish::Gloss, 0x14241A},
     {Fashion::Laurel, Weave::Dots, Backdrop::None, {0xC0443A, 0x7FA650}, {0x3E6C34, 0xE8DCA8}, kFair, kAuburn}},
    // 9: sea chart
    {{0xF8ECCE, 0x8E6232, kCopper, {&kGraph, 1.6, 0.2}, Border::Double, Ornament::Compass}, kQuill, {Cut::Gothic, Finish::Engraved, 0x24180E},
     {Fashion::Imperial, Weave::Lozenges, Backdrop::None, {0xA8322A, 0x4A3626}, {0x2E4A5A, 0x8E6232}, kOlive, kRaven}},
    // 10: cherry blossom
    {{0xFFF5F7, 0xE56E98, kGold, {&kPolka, 0.5, 0.14}, Border::Scallops, Ornament::Blossoms}, kScript, {Cut::Plump, Finish::Inline, 0x281626},
     {Fashion::Laurel, Weave::Lozenges, Backdrop::None, {0xDC3C64, 0xFFE4EC}, {0x5A3C7A, 0xF8B4C8}, kFair, kRaven}},
    // 11: frost
    {{0xF4FAFF, 0x4E92CC, kSilver, {&kHemp, 0.8, 0.16}, Border::Foil, Ornament::Snowflake}, kRunic, {Cut::Angular, Finish::Split, 0x101E3A},
     {Fashion::Northern, Weave::Lozenges, Backdrop::None, {0xC4304A, 0xBFDDF4}, {0x2E66A8, 0xBFDDF4}, kFair, 0xE0C888, kSilver}},
    // 12: bazaar
    {{0xFFF6E2, 0xC4602A, kGold, {&kStarTiles, 0.6, 0.24}, Border::Enamel, Ornament::Lozenge}, kBrush, {Cut::Gothic, Finish::Inline, 0x1A2228},
     {Fashion::Eastern, Weave::Dots, Backdrop::Arch, {0xC8402A, 0x168A88}, {0x126A70, 0xE08A2A}, kTan, kRaven}},
    // 13: banknote
    {{0xF4F9EE, 0x2E7A5A, kGold, {&kRipples, 0.3, 0.2}, Border::Double, Ornament::Guilloche}, kRoman, {Cut::Classic, Finish::Engraved, 0x0E241C},
     {Fashion::Gothic, Weave::Stripes, Backdrop::None, {0xA83444, 0x2E7A5A}, {0x1E5A44, 0xC8D8B0}, kOlive, 0x5A4A3A}},
    // 14: marble hall
    {{0xFCFAF6, 0x8A2E2E, kCopper, {&kMeander, 0.5, 0.1}, Border::Foil, Ornament::Wreath}, kSlab, {Cut::Classic, Finish::Gilt},
     {Fashion::Laurel, Weave::Stripes, Backdrop::Rays, {0xA82430, 0xFFF8EC}, {0x46306E, 0xFFF8EC}, kTan, kRaven}},
    // 15: jazz age
    {{0xFFF9EA, 0x24262E, kGold, {&kFans, 0.8, 0.14}, Border::Stepped, Ornament::Sunrise}, kPoster, {Cut::Angular, Finish::Gilt},
     {Fashion::Imperial, Weave::Stripes, Backdrop::None, {0xB81E2E, 0x24262E}, {0x2C2E38, 0xF4E8C8}, kBrown, kRaven}},
    // 16: peacock
    {{0xF0FBF8, 0x0C7C80, kGold, {&kScales, 0.6, 0.2}, Border::Enamel, Ornament::Mandala}, kScript, {Cut::Gothic, Finish::Gilt, 0x0A2430},
     {Fashion::Eastern, Weave::Lozenges, Backdrop::None, {0xC81E58, 0x0C7C80}, {0x16489A, 0x14A090}, kBrown, kRaven}},
    // 17: amethyst
    {{0xFAF5FF, 0x6E3CA8, kSilver, {&kOgee, 0.6, 0.18}, Border::Jewelled, Ornament::Guilloche}, kQuill, {Cut::Plump, Finish::Filigree, 0x22123A},
     {Fashion::Gothic, Weave::Lilies, Backdrop::Arch, {0xB82458, 0x6E3CA8}, {0x53288A, 0xD8C4F0}, kFair, kRaven, kSilver}},
    // 18: observatory
    {{0xF5F6FF, 0x1E2A72, kGold, {&kTwinkle, 0.3, 0.25}, Border::Enamel, Ornament::Orbit}, kBookish, {Cut::Gothic, Finish::Starred, 0x121844},
     {Fashion::Northern, Weave::Dots, Backdrop::None, {0xB4223C, 0x1E2A72}, {0x1E2A72, 0x6A7AD0}, kOlive, kAuburn}},
    // 19: emerald
    {{0xF6FCF0, 0x0A7044, kGold, {&kQuatrefoil, 0.6, 0.2}, Border::Jewelled, Ornament::Scrolls}, kRunic, {Cut::Angular, Finish::Jewel, 0x0C221A},
     {Fashion::Northern, Weave::Lilies, Backdrop::Arch, {0xB82030, 0x0A7044}, {0x0A6040, 0xF0DC9C}, kFair, kAuburn}},
    // 20: ruby
    {{0xFFF6EE, 0x96142C, kGold, {&kDamask, 0.5, 0.13}, Border::Stepped, Ornament::Mandala}, kQuill, {Cut::Classic, Finish::Jewel, 0x1C1220},
     {Fashion::Eastern, Weave::Lilies, Backdrop::Rays, {0xB0122E, 0x3A1630}, {0x301C3C, 0xB0122E}, kOlive, kChestnut}},
    // 21: coronation
    {{0xFFF2C8, 0x1C3C9A, 0xF4B41E, {&kDamask, 0.4, 0.1}, Border::Jewelled, Ornament::Sunrise}, kRoman, {Cut::Gothic, Finish::Filigree, 0x10142C},
     {Fashion::Imperial, Weave::Lilies, Backdrop::Rays, {0xC0142C, 0x1C3C9A}, {0x1C3490, 0xC0142C}, kFair, kFlaxen}},
};
// clang-format on

}  // namespace

// The table has static storage, so the span stays valid for the whole run. Grade n is at index n -
// 1, and the number in a row's comment is not checked against its position, so a row put in the
// middle renumbers those after it.
std::span<const Grade> Grades() { return kGrades; }

}  // namespace patience::art
