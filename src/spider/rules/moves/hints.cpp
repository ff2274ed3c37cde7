/*
 * Lists the moves worth showing on a table. The top of each column's run gets its best
 * destination, then AddCompletingMoves raises or adds the moves that finish a run, even from the
 * middle of one. MeritOf grades them and a sort by grade sets the order.
 */
#include "spider/rules/moves/hints.h"

#include <algorithm>

#include "spider/rules/moves/move_search.h"

namespace patience::Spider {
namespace {

struct Candidate {
  Place card;
  int code = 0;
};

// The order in which hints are shown.
enum class Merit {
  CompletesRun,
  // "Opens" means that the move uncovers a face-down card or that GetNext finds none; "Frees"
  // means that it uncovers a face-up card.
  SameSuitOpens,
  SameSuitFrees,
  OtherSuitOpens,
  OtherSuitFrees,
  None
};

// The longest run of the same suit; failing that, the shortest of another. The first wins a tie.
int BestCode(const Columns& columns, const std::vector<int>& codes) {
  // Same-suit runs score their length and others its negative, so a same-suit run of 1 beats other
  // runs of 2 and 5, at -2 and -5. `codes` must not be empty.
  return std::ranges::max(codes, {}, [&](int code) {
    const int length = RunLength(columns[DestinationOf(code)]);
    return code >= kCodeSameSuit ? length : -length;
  });
}

// Where the part of `source`'s run begins that would make `destination`'s run complete.
std::optional<int> CompletingPosition(const Column& source, const Column& destination) {
  if (!CanTouch(destination, CountOf(destination) - 1)) return std::nullopt;
  // A run of 8 at the destination needs 5 more cards; in a source of 9 cards they begin at
  // position 4. A short source gives a negative position, so CanTouch is asked before the card is
  // read.
  const int position = CountOf(source) - (kRunLength - RunLength(destination));
  if (!CanTouch(source, position)) return std::nullopt;
  const Card& card = source[position];
  if (card.suit != destination.back().suit || !destination.back().IsOneAbove(card))
    return std::nullopt;
  return position;
}

void AddCompletingMoves(const Columns& columns, std::vector<Candidate>& candidates) {
  for (int from = 0; from < StackCount; ++from) {
    for (int to = 0; to < StackCount; ++to) {
      const auto position = CompletingPosition(columns[from], columns[to]);
      if (from == to || !position) continue;
      const Place card{from, *position};
      if (const auto known = std::ranges::find(candidates, card, &Candidate::card);
          known != candidates.end()) {
        // The move keeps its destination: 1104 becomes 11104, still column 4. A second fitting
        // column adds the offset again, which changes neither column nor grade.
        known->code += kCodeCompletesRun;
      } else {
        candidates.push_back({card, to + kCodeCompletesRun});
      }
    }
  }
}

Merit MeritOf(const Columns& columns, const Candidate& candidate) {
  if (candidate.code >= kCodeCompletesRun) return Merit::CompletesRun;
  const bool sameSuit = candidate.code >= kCodeSameSuit;
  const auto next = GetNext(columns, candidate.card);
  const Card* uncovered = next ? &columns[next->column][next->position] : nullptr;
  if (!uncovered || !uncovered->faceUp)
    return sameSuit ? Merit::SameSuitOpens : Merit::OtherSuitOpens;

  const Card& covered = columns[DestinationOf(candidate.code)].back();
  // Leaving one 7 for another gains nothing, unless the card joins its own suit and leaves a 7 of
  // a different one.
  if (covered.value == uncovered->value && (!sameSuit || covered.suit == uncovered->suit))
    return Merit::None;
  return sameSuit ? Merit::SameSuitFrees : Merit::OtherSuitFrees;
}

}  // namespace

std::vector<Move> GetHintCards(const Columns& columns) {
  std::vector<Candidate> candidates;
  for (const Match& match : GetAutoMatchStacks(columns)) {
    candidates.push_back({match.card, BestCode(columns, match.codes)});
  }
  AddCompletingMoves(columns, candidates);

  const auto merit = [&](const Candidate& candidate) { return MeritOf(columns, candidate); };
  std::ranges::stable_sort(candidates, {}, merit);
  std::vector<Move> steps;
  for (const Candidate& candidate : candidates) {
    if (merit(candidate) != Merit::None)
      steps.push_back({candidate.card, DestinationOf(candidate.code)});
  }
  return steps;
}

std::optional<Place> GetNext(const Columns& columns, Place item) {
  if (item.position == 0 || GetTopOfSequentialRun(columns[item.column]) == 0) return std::nullopt;
  return Place{item.column, item.position - 1};
}

}  // namespace patience::Spider
