#pragma once

#include "engine/core/geometry.h"
#include "shell/cards/card_layout.h"

// The measures of the Solitaire table, in its own units. The top bar ends at y = kTableTop.
namespace patience::table_layout {

inline constexpr float kTableTop = 2.382f;
inline constexpr float kTopRowY = 1.77f;
inline constexpr float kColumnsY = 0.8f;
inline constexpr float kPitch = 0.6f;  // from column to column
inline constexpr float MIN_X = -1.8f;
inline constexpr float MAX_X = 1.8f;
inline constexpr int kWasteSlots = 3;
/// Where cards are made, and dealt from.
inline constexpr Vec2 kDealerPosition{0, -2.5f};

/// From a card of a column to the one that lies on it.
inline constexpr float FRONT_OFFSET_Y = 0.27f;
inline constexpr float kLargeFrontOffsetY = 0.3f;
inline constexpr float BACK_OFFSET_Y = 0.08f;

constexpr float ColumnX(int column) { return MIN_X + kPitch * column; }
constexpr float StockX(bool leftHand) { return leftHand ? MIN_X : MAX_X; }
constexpr float FoundationX(int index, bool leftHand) {
  return kPitch * index + (leftHand ? 0 : MIN_X);
}
constexpr float WasteX(int slot, bool leftHand) {
  return 0.28f * slot + (leftHand ? -1.18f : 0.62f);
}

/// Cards and anchors are scaled by this; the measures below are in their units.
inline constexpr float kCardScale = 0.66f;

struct HitArea {
  Vec2 size;
  Vec2 offset;
};
inline constexpr HitArea kWholeCard{{0.88f, 1.3f}, {0, 0.03f}};
inline constexpr HitArea kVisibleStrip{{0.88f, 0.41f}, {0, 0.48f}};

/// The art is shorter than the hit area, and is drawn flush with its top edge.
inline constexpr float kArtScale = 0.85f / card_layout::kCard.width;
inline constexpr float kArtY =
    kWholeCard.offset.y + (kWholeCard.size.y - card_layout::kCard.height * kArtScale) / 2;

}  // namespace patience::table_layout
