/*
 * Turns the guided game's tables into a board and its steps into moves that count from 0. Entries
 * outside 1 to 13 are dropped: in the columns they still use up their place, in the stock they do
 * not.
 */
#include "spider/rules/deal/guide_data.h"

#include "spider/rules/board/fields.h"

namespace patience::Spider {
namespace {

std::optional<Card> SpadeOf(const std::string& entry, bool faceUp) {
  const auto value = ParseIntIn(entry, 1, kRunLength);
  if (!value) return std::nullopt;
  return Card{CardDefine::Suit::Spade, static_cast<CardDefine::Value>(*value - 1), faceUp};
}

void LayOut(const std::vector<std::string>& entries, bool faceUp, Columns& columns) {
  for (std::size_t j = 0; j < entries.size(); ++j) {
    if (const auto card = SpadeOf(entries[j], faceUp)) columns[j % StackCount].push_back(*card);
  }
}

}  // namespace

Board MakeGuideDeal(const TDSpiderGuideDealData& deal) {
  Board board;
  // Read backwards, so the first ten cards become the last stock row. Of 20 cards, entries 10 to
  // 19 form stock[0] and entries 0 to 9 form stock[1], each in its listed order.
  for (auto entry = deal.extraCards.rbegin(); entry != deal.extraCards.rend(); ++entry) {
    const auto card = SpadeOf(*entry, false);
    if (!card) continue;
    if (board.stock.empty() || CountOf(board.stock.back()) == StackCount)
      board.stock.emplace_back();
    board.stock.back().insert(board.stock.back().begin(), *card);
  }
  // Backs go first, so that the face-up cards lie at the end of each column.
  LayOut(deal.tableBackCards, false, board.columns);
  LayOut(deal.tableFrontCards, true, board.columns);
  return board;
}

std::optional<Move> GuideMove(const TDSpiderGuideMovesData& step) {
  if (step.startStackIndex <= 0 || step.cardPos <= 0 || step.endStackIndex <= 0)
    return std::nullopt;
  return Move{{step.startStackIndex - 1, step.cardPos - 1}, step.endStackIndex - 1};
}

}  // namespace patience::Spider
