/*
 * Checks the shipped deal lists by playing them: lines are read from the assets, parsed, laid out
 * and then won by the solver or by following the hints. The last test gives the solver small
 * boards whose outcome can be worked out by hand.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include "boards.h"
#include "solitaire/rules/deal.h"
#include "solitaire_solver/solver.h"

namespace patience::Solitaire {
namespace {

// A file that cannot be opened gives an empty list, which the least sizes below reject.
std::vector<std::string> ReadList(const std::string& name) {
  std::ifstream file(PATIENCE_ASSETS "/deals/" + name + ".txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

TEST(SolitaireDealLists, HoldEnoughDistinctDealsOfWhichASampleIsWon) {
  constexpr size_t kSampleEvery = 50;
  const std::pair<std::string, size_t> lists[] = {{"easy", 100}, {"win", 2000}, {"challenge", 373}};
  // Shared by the three lists, so a deal that stands in two of them fails as well.
  std::set<Deal> seen;
  for (const auto& [name, least] : lists) {
    const auto lines = ReadList(name);
    EXPECT_GE(lines.size(), least) << name;
    for (size_t i = 0; i < lines.size(); ++i) {
      const auto deal = ParseDeal(lines[i]);
      ASSERT_TRUE(deal && seen.insert(*deal).second) << name << " " << i;
      if (i % kSampleEvery != 0) continue;
      const auto solution = Solve(LayOut(*deal), 3);
      // The solution is replayed on a fresh board rather than taken at the solver's word.
      ASSERT_TRUE(solution && Wins(LayOut(*deal), 3, *solution)) << name << " " << i;
      // The difficulty written in this list is the length of the solver's solution, so a solver
      // that finds other lengths no longer fits the list.
      if (name == "win") {
        EXPECT_EQ(ParseDifficulty(lines[i]), solution->size());
      }
    }
  }
}

TEST(SolitaireDealLists, WinIsSortedAndEveryBandIsWellFilled) {
  const auto lines = ReadList("win");
  EXPECT_TRUE(std::ranges::is_sorted(lines, {}, ParseDifficulty));
  int easier = 0;
  // The counts are running totals: 120 and then 250 would mean bands of 120 and 130 lines.
  for (const int size : CountBuckets(lines)) EXPECT_GE(size - std::exchange(easier, size), 100);
}

TEST(SolitaireDealLists, EveryEasyDealIsWonByFollowingTheHints) {
  for (const auto& line : ReadList("easy")) {
    const Board board = LayOut(ParseDeal(line).value());
    EXPECT_TRUE(FollowHints(board, 1) && FollowHints(board, 3)) << line;
  }
}

TEST(SolitaireSolver, RefusesIllegalStepsAndHopelessBoards) {
  const std::vector<std::string> foundations{"JS", "KH", "KC", "KD"};
  const Board open = BoardOf({.columns = {"-KS QS"}, .foundations = foundations});
  const Board buried =
      BoardOf({.columns = {"-JS -KS QS"}, .foundations = {"TS", "KH", "KC", "KD"}});
  // One step repeated: the Queen goes up, which frees the King for the second. On the buried board
  // the Jack lies beneath both, so even the first step is illegal.
  const Solution steps(3, {Column(0), Foundation(0)});
  EXPECT_TRUE(Wins(open, 3, std::span(steps).first(2)));
  EXPECT_FALSE(Wins(open, 3, std::span(steps).first(1)));
  EXPECT_FALSE(Wins(buried, 3, steps));
  EXPECT_EQ(Solve(buried, 3), std::nullopt);
}

}  // namespace
}  // namespace patience::Solitaire
