/*
 * Draws each block outline in the materials of each tier, 4 x 7 = 28 pictures. TrophyBasePictures
 * picks the folder and name, and Base draws the block, its bars and its stars in coordinates
 * around the picture's centre.
 */
#include <fmt/core.h>

#include "drawing/shapes.h"
#include "smith.h"
#include "trophies.h"

namespace patience::art {
namespace {

constexpr double kWidth = 160;
constexpr double kHeight = 56;
constexpr int kFirstHigherTier = 4;

// About the picture's centre.
constexpr std::string_view kBlocks[] = {"M-60-20H60V20H-60Z", "M-56-20H56L70 20H-70Z",
                                        "M-56-20H56C76-12 76 12 56 20H-56C-76 12-76-12-56-20Z",
                                        "M-62-20H62Q50 2 72 20H-72Q-50 2-62-20Z"};

struct Tier {
  Material stone;
  Material metal;
};

// Entry 0 is tier 1. The length of this table sets how many tiers are drawn.
constexpr Tier kTiers[] = {{kWalnut, kBronze},     {kOnyx, kSilver},   {kEmerald, kSilver},
                           {kSapphire, kFineGold}, {kRuby, kFineGold}, {kAmethyst, kFineGold},
                           {kOnyx, kFineGold}};

Svg Base(std::string_view block, int tier) {
  const auto& [stone, metal] = kTiers[tier - 1];
  Svg svg(kWidth, kHeight);
  const Smith smith(svg, metal, stone);
  svg.Group({svg.Bounds().Centre()}, [&] {
    svg.Path(block, smith.Turned(stone));
    if (tier >= kFirstHigherTier) {
      svg.Path("M-48-13H48M-48 13H48", Stroke(metal.light, 2.2).Dotted(6));
      svg.Mirrored([&] { smith.Bead({56, 0}, 3.5, metal); });
    }
    smith.Bar(130, -26, 8);
    smith.Bar(152, 18, 8);
    // A star for each tier.
    for (int i = 0; i < tier; ++i) {
      // The row is centred: three stars stand at -14.5, 0 and 14.5. Seven reach 43.5 plus a radius
      // of 7, which stays clear of the beads that begin at 52.5.
      smith.Emboss(Star(5, 7, 3.2), {{14.5 * (i - (tier - 1) / 2.0), 0}, tier < 6 ? 1.1 : 1});
    }
  });
  return svg;
}

}  // namespace

std::vector<Picture> TrophyBasePictures() {
  std::vector<Picture> pictures;
  for (int tier = 1; tier <= std::ssize(kTiers); ++tier) {
    const auto* folder = tier < kFirstHigherTier ? "leveltrophyicons" : "leveltrophyiconshigher";
    // Restarts for each tier, so the names run from TrophyBase_1_1 to TrophyBase_4_1 and then on
    // to TrophyBase_1_2.
    int variant = 0;
    for (std::string_view block : kBlocks) {
      pictures.push_back(
          {fmt::format("{}/TrophyBase_{}_{}", folder, ++variant, tier), Base(block, tier)});
    }
  }
  return pictures;
}

}  // namespace patience::art
