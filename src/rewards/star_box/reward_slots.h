#pragma once

#include "engine/anim/tween.h"
#include "rewards/star_box/bonus_chest_behaviour.h"

// How the three slots of a claimed star box leave the screen, one after the other.

namespace patience {

/// The seconds from the claim until each slot starts to go.
inline constexpr std::array kSlotDelays{0.3f, 0.5f, 0.7f};

/// Moves the slots out of their chest, leaving them where they are seen.
inline void TakeOverSlots(const BonusChestBehaviour::Slots& slots, Node& holder) {
  for (const auto& slot : slots) slot->SetParent(&holder, true);
}

inline Tween ShrinkSlot(Node& slot) { return tween::Scale(slot, 0, 0.3f).SetEase(Ease::InOutCirc); }

}  // namespace patience
