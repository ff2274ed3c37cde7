// Which cards the magic wand gathers into a run.
#pragma once

#include <array>
#include <optional>

#include "spider/rules/board/board.h"

namespace patience::Spider {

struct WandSource {
  bool inStock = false;
  // The column or the stock row.
  int pile = 0;
  int position = 0;

  bool operator==(const WandSource&) const = default;
};

// By value, Ace first.
using WandPlan = std::array<WandSource, kRunLength>;

// Completes the longest run, the leftmost of equals, with the first fitting cards of the columns
// and then of the stock. None when the columns are empty or the suit lacks a value.
std::optional<WandPlan> PlanWand(const Board& board);

}  // namespace patience::Spider
