/*
 * Finds the run at the end of a column and works out how far down a card lies.
 * GetTopOfSequentialRun is the base of the run tests. Fan splits a position into face-down,
 * compressed and open gaps, and both its depth and its fitting use that split.
 */
#include "spider/rules/board/column.h"

#include <algorithm>

namespace patience::Spider {

int GetTopOfSequentialRun(const Column& column) {
  int top = CountOf(column) - 1;
  // Walks up from the end while the card above is face up, of the same suit and one higher. An
  // open column of Spade Nine, Heart Six, Heart Five gives 1.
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
  // An empty column has its run top at -1, so CanPickupRun alone would accept position -1; the
  // test against 0 keeps the subscript valid.
  return position >= 0 && CanPickupRun(column, position) && column[position].faceUp;
}

bool ContainsCompleteRun(const Column& column) { return RunLength(column) == kRunLength; }

bool CanMoveCardToStack(const Card& card, const Column& column) {
  return column.empty() || column.back().IsOneAbove(card);
}

int GetCountOfHiddenCards(const Column& column) {
  return static_cast<int>(std::ranges::find(column, true, &Card::faceUp) - column.begin());
}

namespace {

// How much of its spacing an open card keeps at the least before the face-down ones close up too.
constexpr float kLeastOpenShare = 0.6f;

struct Gaps {
  int hidden, compressed, open;
};

Gaps GapsAbove(const Fan& fan, int position) {
  const int hidden = std::min(position, fan.hidden);
  const int compressed = std::min(position - hidden, fan.compressed);
  return {hidden, compressed, position - hidden - compressed};
}

}  // namespace

float Fan::DepthOf(int position) const {
  const Gaps gaps = GapsAbove(*this, position);
  return hiddenSpaceY * gaps.hidden + compressedSpaceY * gaps.compressed +
         visibleSpaceY * gaps.open;
}

Fan Fan::FittedTo(int last, float room) const {
  Fan fan = *this;
  // With 3 face-down, 2 compressed and 2 open gaps of 5, 15 and 30, the depth is 105. A room of 90
  // leaves 15 over, so each compressed gap gives up 7.5 and the open ones stay.
  float over = DepthOf(last) - room;
  if (last <= 0 || over <= 0) return fan;
  const auto close = [&over](float& space, int gaps, float least) {
    if (gaps == 0 || space <= least) return;
    const float cut = std::min(over / static_cast<float>(gaps), space - least);
    space -= cut;
    over -= cut * static_cast<float>(gaps);
  };
  const Gaps gaps = GapsAbove(*this, last);
  close(fan.compressedSpaceY, gaps.compressed, kHiddenCardSpaceY);
  close(fan.visibleSpaceY, gaps.open, visibleSpaceY * kLeastOpenShare);
  if (over > 0) {
    // Both closings have reached their least here, so the three spacings are scaled together; a
    // negative room counts as 0.
    const float share = std::max(room, 0.0f) / fan.DepthOf(last);
    for (float* space : {&fan.hiddenSpaceY, &fan.compressedSpaceY, &fan.visibleSpaceY})
      *space *= share;
  }
  return fan;
}

}  // namespace patience::Spider
