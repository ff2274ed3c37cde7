/*
 * Picks one source card for each value of the target column's suit, reading the target's own run
 * first, then the columns, then the stock, so that the earliest card found wins.
 */
#include "spider/rules/moves/wand.h"

#include <algorithm>
#include <bitset>

namespace patience::Spider {

std::optional<WandPlan> PlanWand(const Board& board) {
  const auto target = std::ranges::max_element(board.columns, {}, [](const Column& column) {
    return column.empty() ? 0 : RunLength(column);
  });
  // Empty columns score 0, so one is chosen only when no column holds a card.
  if (target->empty()) return std::nullopt;

  WandPlan plan;
  std::bitset<kRunLength> found;
  const auto gather = [&](const std::vector<Card>& cards, WandSource source) {
    for (; source.position < CountOf(cards); ++source.position) {
      const Card& card = cards[source.position];
      // Skipping found values also keeps the target's run in place when the column pass meets it
      // again.
      if (card.suit != target->back().suit || found[card.Rank()]) continue;
      found.set(card.Rank());
      plan[card.Rank()] = source;
    }
  };
  gather(*target,
         {false, static_cast<int>(target - board.columns.begin()), GetTopOfSequentialRun(*target)});
  for (int i = 0; i < StackCount; ++i) gather(board.columns[i], {false, i});
  for (int i = 0; i < std::ssize(board.stock); ++i) gather(board.stock[i], {true, i});
  return found.all() ? std::optional(plan) : std::nullopt;
}

}  // namespace patience::Spider
