// The deals that ship with the game can be won as promised.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "spider/rules/deal/deal.h"
#include "spider/rules/deal/guide_data.h"
#include "spider/rules/moves/move_search.h"
#include "spider/rules/notation.h"
#include "spider_solver/casual_player.h"

namespace patience::Spider {
namespace {

std::string Resource(const std::string& name) {
  std::ostringstream text;
  // A file that cannot be opened gives an empty text here, so the failure shows first where a test
  // parses or counts the content.
  text << std::ifstream(PATIENCE_ASSETS "/deals/" + name + ".txt").rdbuf();
  return text.str();
}

Board GuideBoard(const nlohmann::json& row) {
  const auto list = [&](const char* key) { return Split(row[key].get<std::string>(), ','); };
  Board board =
      MakeGuideDeal({0, 0, list("ExtraCards"), list("TableBackCards"), list("TableFrontCards")});
  // Finished runs are filled in as default cards, 13 for each, so their number is right but not
  // their suits and ranks.
  board.completed.resize(row["FinishRowCount"].get<int>() * kRunLength);
  return board;
}

TEST(SpiderShippedDeals, EasyDealsAreWonByFollowingHintsInEveryShape) {
  const std::string list = Resource("SpiderDeals/SpiderEasy");
  std::set<int> numbers;
  // The set drops duplicates, so the check below asks for 300 different numbers.
  for (const auto& entry : Split(list, ',')) numbers.insert(ParseInt(entry).value());
  EXPECT_GE(numbers.size(), 300u);
  for (const int number : numbers) {
    for (const DealShape shape : {DealShape{}, {4, 2}, {3, 3}, {2, 4}}) {
      const Board board = Opened(MakeDeal(number, 1, shape));
      // If the player finds no way to win, the empty solution stands in for it, fails to win and
      // reports the deal's number.
      ASSERT_TRUE(Wins(board, PlayCasually(board).value_or(Solution{}))) << number;
    }
  }
}

TEST(SpiderShippedDeals, ReplayScriptWinsItsDeal) {
  const std::string script = Resource("14781");
  Solution steps;
  for (const auto& entry : Split(script, ',')) steps.push_back(Step::Parse(entry));
  EXPECT_TRUE(Wins(Opened(MakeClassicDeal(kRecordedDeal, 1)), steps));
  // The script counts columns and positions from 1: 3:5>7 takes index 4 of column 2 to column 6.
  // There is no column 11, and such a step is a pause.
  EXPECT_EQ(Step::Parse("3:5>7").move, (Move{{2, 4}, 6}));
  EXPECT_EQ(Step::Parse("11:5>7").kind, Step::Kind::Pause);
}

TEST(SpiderShippedDeals, TestDealCanBeWon) {
  const Board board = Opened(ProcessSpecialDeals(GetTestGame(), kFullStockRows));
  EXPECT_EQ(board.CountSuits(), 4);
  EXPECT_TRUE(Wins(board, Solve(board).value()));
}

TEST(SpiderShippedDeals, GuideStepsAreWhatATapDoesAndItsDealsCanBeWon) {
  const auto deals = nlohmann::json::parse(Resource("SpiderDeals/SpiderGuideDeals"));
  Board board = GuideBoard(deals[0]);
  for (const auto& row : nlohmann::json::parse(Resource("SpiderDeals/SpiderGuideMoves"))) {
    // A row that gives no move stands for dealing from the stock.
    const auto move = GuideMove({0, row["BeginStackIndex"], row["CardPos"], row["EndStackIndex"]});
    std::vector<int> remembered;
    if (move) {
      // The tap must choose just this move from the position that the earlier steps left, so the
      // steps are played in order on one board.
      ASSERT_EQ(ChooseTapMove(board.columns, {move->from, move->from.column}, remembered), move);
    }
    PlayStep(board, move ? Step{Step::Kind::Move, *move} : Step{Step::Kind::Deal});
  }
  EXPECT_EQ(board.RunsToFinish(), 1);
  EXPECT_TRUE(Solve(board));
  EXPECT_TRUE(Solve(GuideBoard(deals[1])));
}

}  // namespace
}  // namespace patience::Spider
