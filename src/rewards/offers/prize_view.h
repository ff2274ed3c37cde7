#pragma once

#include <string_view>

#include "engine/anim/animator.h"
#include "engine/ui/kit/kit.h"

// What the templates of the prize screens share.

namespace patience {

struct ChestLook {
  std::string_view closed;  // sprites
  std::string_view open;
  float size;
  float opensAt;  // seconds into the clip
};
/// Adds a closed chest, and answers the clip in which it rattles and bursts open in light.
Clip AddBurstingChest(Node& parent, const ChestLook& look);

/// The "Claim" button of a screen without a frame, `y` from its middle.
Button& AddClaimButton(Node& parent, float y);
/// The "Close" button of a screen without a frame, in its upper right corner.
Button& AddCloseButton(Node& parent);
/// White rays that turn slowly; the screen fades and tints them.
Image& AddPrizeLight(Node& parent, const Place& place);
/// The gold-edged paper on which a prize is shown.
void AddPrizePaper(Node& card);

}  // namespace patience
