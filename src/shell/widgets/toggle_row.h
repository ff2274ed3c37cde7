#pragma once

#include <span>

#include "engine/ui/toggle.h"

// For a row of toggles that stands for one index.

namespace patience::toggle_row {

/// Leaves only that toggle on, and tells no listener.
inline void Select(std::span<const Ref<Toggle>> toggles, int index) {
  for (int i = 0; i < std::ssize(toggles); ++i) toggles[i]->SetIsOnWithoutNotify(i == index);
}

/// Sets `index` to that of the last toggle that is on, if any; answers whether this changed it.
inline bool TakeChoice(std::span<const Ref<Toggle>> toggles, int& index) {
  for (int i = std::ssize(toggles) - 1; i >= 0; --i) {
    if (toggles[i]->IsOn()) return std::exchange(index, i) != i;
  }
  return false;
}

}  // namespace patience::toggle_row
