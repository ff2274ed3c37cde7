/*
 * Saves a Spider game as text, parses it again and damages the text in many ways. Ten fields
 * parted by semicolons carry the columns, stock, finished runs, counters and undo list. Parse must
 * give back an equal game or nothing at all, since it checks the cards and the undo list against
 * the board. Most tests therefore start from a save known to load and change one thing in it.
 */
#include "spider/rules/board/spider_info.h"

#include <gmock/gmock.h>

#include <functional>
#include <random>

#include "spider/rules/deal/deal.h"
#include "spider/rules/notation.h"
#include "spider_solver/solver.h"

namespace patience::Spider {
namespace {

// Two decks of two suits, one run of which is left: a move, a row and a completed run can be taken
// back.
SpiderInfo Endgame() {
  // The cards must add up to two decks: 13 hearts lie in the columns and the stock, and the seven
  // runs below add 91, which makes 104.
  SpiderInfo info{.board = {Tableau("#2H KH-5H | 4H"), {Cards("#3H #AH")}},
                  .m_listUndoStack = {{UndoAction::Type::Move, 2, 1, 0, true},
                                      {UndoAction::Type::DealRow, 1},
                                      {UndoAction::Type::FinishRun, 13, 2}},
                  .m_nMoves = 31,
                  .m_nScore = 840,
                  .m_nPlayedTime = 95,
                  .m_nGameNumber = -77,
                  .m_nSpecialDifficult = 0,
                  .m_nNeedFinishCount = 1};
  for (const char* run : {"KS-AS", "KH-AH", "KH-AH", "KH-AH", "KS-AS", "KS-AS", "KS-AS"})
    std::ranges::copy(Cards(run), std::back_inserter(info.board.completed));
  return info;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  // Changes the first match only. If `from` does not occur, replace throws, so a damage entry that
  // no longer fits the format cannot pass unnoticed.
  return text.replace(text.find(from), from.size(), to);
}

TEST(SpiderSave, WritesTheTenFields) {
  const std::string text = Endgame().SaveToJson();
  // A card in a column is suit, value, face and column: 1,1,0,0 is the two of hearts, face down in
  // column 0. Cards of finished runs leave out the column.
  EXPECT_THAT(text, testing::StartsWith("1,1,0,0,1,12,1,0,1,11,1,0,"));
  EXPECT_THAT(text,
              testing::HasSubstr(
                  "1,4,1,0,/1,3,1,1,/////////;1,2,0,0,1,0,0,0,-2/-0/-0/-0/-0/-0/;0,12,1,0,11,1,"));
  EXPECT_THAT(text, testing::EndsWith("0,0,1,;31;840;95;-77;0;0,2,1,0,True/1,1/2,13,2,False/;1"));
  EXPECT_EQ(SpiderInfo::Parse(Replaced(text, "True", "tRUE")), Endgame());
}

TEST(SpiderSave, ReadsBackEveryPositionOfAWonGame) {
  SpiderInfo info{Opened(MakeDeal(23181, 1))};
  const Solution solution = Solve(info.board).value();
  for (const Step& step : solution) {
    // The undo list has to grow with the board, because a save whose undo list does not fit its
    // columns is refused.
    std::ranges::copy(PlayStep(info.board, step), std::back_inserter(info.m_listUndoStack));
    ASSERT_EQ(SpiderInfo::Parse(info.SaveToJson()), info);
  }
}

TEST(SpiderSave, ReadsStockRowsWithoutCounts) {
  const SpiderInfo info{Opened(MakeDeal(5, 4))};
  // One row is already dealt and has the count -0; the five others hold ten cards each. Each call
  // strips the first count that is left.
  std::string text = Replaced(info.SaveToJson(), "-0/", "/");
  for (int row = 0; row < 5; ++row) text = Replaced(text, "-10/", "/");
  EXPECT_EQ(SpiderInfo::Parse(text), info);
}

TEST(SpiderSave, RefusesWhatCannotBePlayed) {
  // Each pair spoils one detail of a save that loads, so the refusal is due to that detail. The
  // undo entry 0,2,1,0,True is a move of two cards from column 1 to column 0 that turned a card
  // up.
  const std::pair<const char*, const char*> damage[] = {
      {";31;", ";"},  // nine fields
      {";31;", ";3x;"},
      {";840;", ";-1;"},
      {";95;", ";99999999999;"},
      {"1,1,0,0,", "4,1,0,0,"},   // suit
      {"1,1,0,0,", "1,13,0,0,"},  // value
      {"1,1,0,0,", "1,1,0,10,"},  // column
      {"1,1,0,0,", ""},           // 103 cards
      {"1,1,0,0,", "1,1,0,"},
      {"-2/", "-3/"},
      {"/;1,2,0,0,", "/;-0/1,2,0,0,"},    // a gap in the stock
      {"0,2,1,0,True", "0,11,1,0,True"},  // more cards than were moved
      {"0,2,1,0,True", "0,2,5,0,True"},   // nothing there to turn down
      {"0,2,1,0,True", "0,2,-1,0,True"},
      {"True", "maybe"},
      {"/1,1/", "/1,4/"},  // a row from an empty column
      {"/1,1/", "/3,1/"},
      {"2,13,2,False", "2,12,2,False"},
  };
  for (const auto& [from, to] : damage) {
    EXPECT_FALSE(SpiderInfo::Parse(Replaced(Endgame().SaveToJson(), from, to)))
        << from << " -> " << to;
  }
}

// The cards of a column, of the stock or of the completed runs.
std::vector<Card>& Place(Board& board, int place) {
  if (place == 0) return board.columns[0];
  return place == 1 ? board.stock.front() : board.completed;
}

TEST(SpiderSave, RefusesCardsThatAreNotWholeDecksForTheirSuits) {
  std::vector<SpiderInfo> games{Endgame(), {Opened(ProcessSpecialDeals(GetTestGame(), 5))}};
  for (int suits = 1; suits <= kSuitCount; ++suits) games.push_back({Opened(MakeDeal(9, suits))});
  const std::function<void(Card&)> changes[] = {
      [](Card& card) {
        // Wraps round within the 13 ranks, so the value stays legal but differs: a queen, 11,
        // becomes an ace, 0.
        card.value = static_cast<CardDefine::Value>((card.Rank() + 2) % kRunLength);
      },
      [](Card& card) {
        // Spades and hearts change places, hearts replace clubs and spades replace diamonds, so
        // the suit is a real one but differs from before.
        card.suit = static_cast<CardDefine::Suit>((static_cast<int>(card.suit) + 1) % 2);
      }};
  for (const SpiderInfo& game : games) {
    // The undamaged game must load first, or the refusals below would prove nothing.
    ASSERT_EQ(SpiderInfo::Parse(game.SaveToJson()), game) << game.SaveToJson();
    for (int place = 0; place < 3; ++place) {
      for (const auto& change : changes) {
        SpiderInfo damaged = game;
        // A fresh deal has no finished runs and so no first card to change.
        if (Place(damaged.board, place).empty()) continue;
        change(Place(damaged.board, place).front());
        EXPECT_FALSE(SpiderInfo::Parse(damaged.SaveToJson())) << damaged.SaveToJson();
      }
    }
  }
}

TEST(SpiderSave, RandomDamageIsRefusedOrLeavesAWholeGame) {
  const std::string good = Endgame().SaveToJson();
  std::mt19937 random(1);
  for (int i = 0; i < 5000; ++i) {
    std::string text = good;
    // Removes up to two characters at a random place and puts up to two copies of one character
    // there. The fixed seed keeps the sequence of random numbers the same in each run.
    text.replace(random() % text.size(), random() % 3, random() % 3, ",;/-019x"[random() % 8]);
    // Damage may hit a harmless spot, such as a digit of the score, so a save that still loads is
    // allowed as long as it holds all its cards.
    if (const auto info = SpiderInfo::Parse(text)) {
      ASSERT_EQ(CountOf(info->board.AllCards()), kCardCount) << text;
    }
  }
}

}  // namespace
}  // namespace patience::Spider
