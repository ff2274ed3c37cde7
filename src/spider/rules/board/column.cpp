#include "spider/rules/board/column.h"

#include <algorithm>

namespace patience::Spider {

int GetTopOfSequentialRun(const Column& column) {
  int top = CountOf(column) - 1;
  for (; top > 0; --top) {
    const Card& above = column[top - 1];
    if (!above.faceUp || above.suit != column[top].suit || !above.IsOneAbove(column[top])) break;
  }
  return top;
}

int RunLength(const Column& column) { return CountOf(column) - GetTopOfSequentialRun(column); }

bool CanPickupRun(const Column& column, int position) {
  return position >= GetTopOfSequentialRun(column) && position < CountOf(column);
}

bool CanTouch(const Column& column, int position) {
  return position >= 0 && CanPickupRun(column, position) && column[position].faceUp;
}

bool ContainsCompleteRun(const Column& column) { return RunLength(column) == kRunLength; }

bool CanMoveCardToStack(const Card& card, const Column& column) {
  return column.empty() || column.back().IsOneAbove(card);
}

int GetCountOfHiddenCards(const Column& column) {
  return static_cast<int>(std::ranges::find(column, true, &Card::faceUp) - column.begin());
}

float Fan::DepthOf(int position) const {
  const int hiddenAbove = std::min(position, hidden);
  const int compressedAbove = std::min(position - hiddenAbove, compressed);
  const int openAbove = position - hiddenAbove - compressedAbove;
  return kHiddenCardSpaceY * hiddenAbove + kCompressedCardSpaceY * compressedAbove +
         visibleSpaceY * openAbove;
}

}  // namespace patience::Spider
