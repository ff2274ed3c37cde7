/*
 * Writes a saved game as ten fields separated by semicolons and reads it back with strict checks.
 * SaveToJson turns the board, the counters and the undo list into text. Parse hands nearly all the
 * fields to one Reader, which fills the board and notes faults instead of stopping. Parse then
 * asks whether a fault was noted, whether the cards make up whole decks and whether the undo list
 * can be taken back from the final board; if one of these fails, there is no result.
 */
#include "spider/rules/board/spider_info.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "spider/rules/board/fields.h"

namespace patience::Spider {
namespace {

// The positions of the fields in the text; SaveToJson must write them in this order.
enum Field {
  kColumns,
  kStock,
  kCompleted,
  kMoves,
  kScore,
  kSeconds,
  kDealNumber,
  kSpecialDifficult,
  kUndoList,
  kNeedFinish,
  kFieldCount
};

// Far above any real game, and far enough below the integer's limit to go on counting.
constexpr int kLargestCounter = 1'000'000'000;
constexpr int kPlacedCardItems = 4;
constexpr int kCompletedCardItems = 3;

// A comma also follows the last item. A face-up Five of Heart is "1,4,1,", and in column 3
// ColumnsText makes it "1,4,1,3,".
std::string CardText(const Card& card, bool faceUp) {
  return fmt::format("{},{},{:d},", static_cast<int>(card.suit), card.Rank(), faceUp);
}

std::string ColumnsText(const Board& board) {
  std::string text;
  for (int i = 0; i < StackCount; ++i) {
    for (const Card& card : board.columns[i])
      text += fmt::format("{}{},", CardText(card, card.faceUp), i);
    text += '/';
  }
  return text;
}

std::string StockText(const Board& board) {
  auto slots = board.stock;
  // Pads the copy to six slots, so an empty slot is written as "-0/" and a row of ten cards ends
  // in "-10/".
  slots.resize(ExtrasCount);
  std::string text;
  for (int i = 0; i < ExtrasCount; ++i) {
    for (const Card& card : slots[i]) text += fmt::format("{}{},", CardText(card, false), i);
    text += fmt::format("-{}/", slots[i].size());
  }
  return text;
}

std::string CompletedText(const Board& board) {
  std::string text;
  for (const Card& card : board.completed) text += CardText(card, true);
  return text;
}

std::string ActionText(const UndoAction& action) {
  const char* const revealed = action.RevealedCard ? "True" : "False";
  switch (action.MoveType) {
    case UndoAction::Type::Move:
      return fmt::format("0,{},{},{},{}", action.CardCount, action.SourceStack, action.DestStack,
                         revealed);
    case UndoAction::Type::DealRow: return fmt::format("1,{}", action.CardCount);
    case UndoAction::Type::FinishRun:
      return fmt::format("2,{},{},{}", action.CardCount, action.SourceStack, revealed);
  }
  return {};
}

// Reads on past a fault with harmless values and remembers that there was one.
class Reader {
 public:
  bool Ok() const { return m_ok; }
  bool Require(bool condition) {
    // Once false, it stays false: a later condition that holds cannot clear it.
    m_ok &= condition;
    return condition;
  }

  int Number(std::string_view text, int min, int max) {
    const auto number = ParseIntIn(text, min, max);
    Require(number.has_value());
    // The fallback lies within the range, so callers can use the answer as an index or cast it to
    // an enumeration before Ok is asked.
    return number.value_or(min);
  }

  void ReadColumns(std::string_view field, Board& board) {
    for (const auto& entry : SplitItems(field, '/')) {
      for (const auto& [card, column] : GetSavedCards(entry, kPlacedCardItems)) {
        // The column comes from the card's own fourth item and not from the place of its entry
        // between the slashes.
        board.columns[column].push_back(card);
      }
    }
  }

  void ReadStock(std::string_view field, Board& board) {
    const auto entries = SplitItems(field, '/');
    for (int slot = 0; slot < std::ssize(entries); ++slot) {
      // The count after the dash may be missing; such a row is a full one.
      const auto halves = Split(entries[slot], '-');
      const auto cards = GetSavedCards(halves[0], kPlacedCardItems);
      const int assumed = cards.empty() ? 0 : StackCount;
      const int count = halves.size() == 2 ? Number(halves[1], 0, StackCount) : assumed;
      Require(halves.size() <= 2 && count == std::ssize(cards));
      if (cards.empty()) continue;
      // Filled rows must come first. With slots 0 and 2 filled and slot 1 empty, slot 2 meets a
      // stock of one row and the text is refused.
      Require(slot == std::ssize(board.stock) && slot < ExtrasCount);
      auto& row = board.stock.emplace_back();
      for (const auto& [card, place] : cards) {
        // GetSavedCards lets a place run up to 9, as columns need, but the stock has six slots.
        Require(!card.faceUp && place < ExtrasCount);
        row.push_back(card);
      }
    }
  }

  void ReadCompleted(std::string_view field, Board& board) {
    for (const auto& saved : GetSavedCards(field, kCompletedCardItems)) {
      board.completed.push_back({saved.card.suit, saved.card.value, true});
    }
    Require(board.completed.size() % kRunLength == 0);
  }

  // The entry "0,3,2,5,True" is a move of 3 cards from column 2 to column 5 that uncovered one. A
  // finished run has no destination, so its flag comes one item earlier; taking the last item
  // serves both kinds.
  UndoAction ReadAction(std::string_view entry) {
    const auto items = Split(entry, ',');
    constexpr std::size_t kItemsByType[] = {5, 2, 4};
    const int type = Number(items[0], 0, std::ssize(kItemsByType) - 1);
    // Must come before the other items are read, as a short entry would not have them.
    if (!Require(items.size() == kItemsByType[type])) return {};
    UndoAction action{static_cast<UndoAction::Type>(type), Number(items[1], 1, kRunLength)};
    if (action.MoveType == UndoAction::Type::DealRow) return action;
    action.SourceStack = Number(items[2], 0, StackCount - 1);
    if (action.MoveType == UndoAction::Type::Move)
      action.DestStack = Number(items[3], 0, StackCount - 1);
    action.RevealedCard = Flag(items.back());
    return action;
  }

 private:
  struct SavedCard {
    Card card;
    int AtStackIndex = 0;
  };

  std::vector<SavedCard> GetSavedCards(std::string_view text, std::size_t dataLength) {
    const auto items = SplitItems(text, ',');
    std::vector<SavedCard> cards;
    // A list that does not divide into whole cards would make the loop read past its end, so it
    // gives no cards at all.
    if (!Require(items.size() % dataLength == 0)) return cards;
    for (std::size_t i = 0; i < items.size(); i += dataLength) {
      const Card card{static_cast<CardDefine::Suit>(Number(items[i], 0, kSuitCount - 1)),
                      static_cast<CardDefine::Value>(Number(items[i + 1], 0, kRunLength - 1)),
                      Number(items[i + 2], 0, 1) == 1};
      cards.push_back(
          {card, dataLength == kPlacedCardItems ? Number(items[i + 3], 0, StackCount - 1) : 0});
    }
    return cards;
  }

  bool Flag(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    Require(word == "true" || word == "false");
    return word == "true";
  }

  bool m_ok = true;
};

// Each card as often as the runs of its suit hold it, for the number of suits among them.
bool IsWholeDecks(const Board& board) {
  const std::vector<Card> cards = board.AllCards();
  const int suits = board.CountSuits();
  if (std::ssize(cards) != kCardCount || suits < 1) return false;
  // Counts up what the runs need and then down what the board has. With four suits each card is
  // needed twice. A board of Heart alone fails, because one suit means Spade: Spade stays at 8 and
  // Heart at -8.
  std::array<std::array<int, kRunLength>, kSuitCount> missing{};
  for (int run = 0; run < kRunCount; ++run) {
    for (int& count : missing[static_cast<int>(SuitOfRun(suits, run))]) ++count;
  }
  for (const Card& card : cards) --missing[static_cast<int>(card.suit)][card.Rank()];
  return std::ranges::all_of(missing, [](const auto& ranks) {
    return std::ranges::all_of(ranks, [](int count) { return count == 0; });
  });
}

// Works on its own copy, from the newest action to the oldest, because a record fits only the
// board on which the later ones have been undone. It stops at the first refusal.
bool CanTakeBackAll(Board board, const std::vector<UndoAction>& actions) {
  return std::all_of(actions.rbegin(), actions.rend(),
                     [&](const UndoAction& action) { return board.TakeBack(action); });
}

}  // namespace

std::string SpiderInfo::SaveToJson() const {
  std::string actions;
  for (const UndoAction& action : m_listUndoStack) actions += ActionText(action) + '/';
  return fmt::format("{};{};{};{};{};{};{};{};{};{}", ColumnsText(board), StockText(board),
                     CompletedText(board), m_nMoves, m_nScore, m_nPlayedTime, m_nGameNumber,
                     m_nSpecialDifficult, actions, m_nNeedFinishCount);
}

std::optional<SpiderInfo> SpiderInfo::Parse(std::string_view text) {
  const auto fields = Split(text, ';');
  if (fields.size() != kFieldCount) return std::nullopt;
  // The deal number has no range to keep, so it is parsed apart from the Reader and any integer
  // that ParseInt accepts will do.
  const auto dealNumber = ParseInt(fields[kDealNumber]);
  if (!dealNumber) return std::nullopt;

  Reader reader;
  SpiderInfo info{.m_nMoves = reader.Number(fields[kMoves], 0, kLargestCounter),
                  .m_nScore = reader.Number(fields[kScore], 0, kLargestCounter),
                  .m_nPlayedTime = reader.Number(fields[kSeconds], 0, kLargestCounter),
                  .m_nGameNumber = *dealNumber,
                  .m_nSpecialDifficult = reader.Number(fields[kSpecialDifficult], -1, 2),
                  .m_nNeedFinishCount = reader.Number(fields[kNeedFinish], 0, kRunCount)};
  reader.ReadColumns(fields[kColumns], info.board);
  reader.ReadStock(fields[kStock], info.board);
  reader.ReadCompleted(fields[kCompleted], info.board);
  for (const auto& entry : Split(fields[kUndoList], '/')) {
    // SaveToJson closes each action with a slash, which leaves an empty last entry to pass over.
    if (!entry.empty()) info.m_listUndoStack.push_back(reader.ReadAction(entry));
  }
  if (!reader.Ok() || !IsWholeDecks(info.board) ||
      !CanTakeBackAll(info.board, info.m_listUndoStack)) {
    return std::nullopt;
  }
  return info;
}

}  // namespace patience::Spider
