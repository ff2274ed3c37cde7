#pragma once

#include <string_view>

#include "drawing/svg.h"

namespace patience::art {

// A polished material, from its highlight to its outline.
struct Material {
  Colour light;
  Colour body;
  Colour shade;
  Colour edge;
};

inline constexpr Material kBronze{0xFBD3A8, 0xDE9557, 0xAE6229, 0x713B15};
inline constexpr Material kSilver{0xFFFFFF, 0xD5DEE9, 0x97A6BA, 0x566479};
inline constexpr Material kFineGold{0xFFF3B0, 0xF9CB4A, 0xE39A1C, 0x9A6410};
inline constexpr Material kRuby{0xFF8A7E, 0xE0383B, 0xB01E2A, 0x74121C};
inline constexpr Material kSapphire{0x8DBEFF, 0x2F6FDE, 0x2153B4, 0x173A80};
inline constexpr Material kEmerald{0x6FE6A8, 0x17A565, 0x0A7F4B, 0x075232};
inline constexpr Material kAmethyst{0xCFA8FF, 0x8A4FE0, 0x6230B4, 0x3E1C7A};
inline constexpr Material kTurquoise{0x9BF0F0, 0x22B2C4, 0x15839C, 0x0D5568};
inline constexpr Material kWalnut{0xB57A45, 0x8A5127, 0x653718, 0x3E200D};
inline constexpr Material kOnyx{0x667089, 0x353E53, 0x1E2430, 0x0C0F16};
inline constexpr Material kMarble{0xFFFFFF, 0xF6F1E4, 0xD6CCB4, 0x8C8168};

// Works one metal and one jewel into a picture, so that all trophies catch the light alike.
class Smith {
 public:
  Smith(Svg& picture, const Material& metal_used, const Material& jewel_used)
      : svg(picture), metal(metal_used), jewel(jewel_used) {}

  // Paints for a flat piece, lit from above, and for a round one, lit from the left.
  Paint Flat(const Material& material) const;
  Paint Turned(const Material& material) const;

  void Bar(double width, double top, double height) const;
  void Wire(std::string_view path, double width) const;
  void Bead(Point centre, double radius, const Material& material) const;
  // Flat metal with a bright bevel inside its outline.
  void Cast(std::string_view outline) const;
  // A field of the jewel's colour in a metal frame. The outline surrounds the origin.
  void Enamel(std::string_view outline, double field_scale = 0.8) const;
  // A figure in pale metal that stands out from enamel.
  void Emboss(std::string_view outline, const Place& place) const;
  void FacetedStar(int tips, double outer, double inner, const Material& material) const;
  // A laurel branch on each side, rising from the bottom of a circle about the origin.
  void Laurel(double radius, int leaf_pairs) const;

  Svg& svg;
  const Material& metal;
  const Material& jewel;
};

}  // namespace patience::art
