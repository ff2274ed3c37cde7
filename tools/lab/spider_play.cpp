/*
 * Prepares Spider games in the preferences and plays the open table through the pointer.
 * `PlaySpider` solves a snapshot once and feeds the steps to `PlaySpiderStep`, which waits for the
 * table to rest, makes the gesture and demands that the board has changed. Complaints go through
 * `Require` as std::runtime_error, which a caller can catch to give up on a game.
 */
#include "lab/spider_play.h"

#include <fmt/format.h>

#include <array>
#include <climits>
#include <stdexcept>

#include "engine/services.h"
#include "lab/look.h"
#include "shell/screens/ui_mgr.h"
#include "spider/rules/board/spider_info.h"
#include "spider/spider_table.h"
#include "spider_solver/solver.h"

namespace patience::lab {
namespace {

using namespace Spider;

void Require(bool condition, const std::string& complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

Column WholeRun(CardDefine::Suit suit) {
  Column run;
  // From the highest rank down to the lowest, the order in which a run lies in a column.
  for (int rank = kRunLength - 1; rank >= 0; --rank)
    run.push_back({suit, static_cast<CardDefine::Value>(rank), true});
  return run;
}

// Reads the table afresh at each call, as points change with every move; with no table open, `at`
// throws.
SeenPile ColumnPile(int column) { return SpiderPiles().at(fmt::format("column{}", column)); }

bool IsAtRest(SpiderTable& table) {
  // A single column card that takes no touch keeps the table busy, even if input as a whole is
  // unlocked.
  for (int i = 0; i < StackCount; ++i) {
    for (const auto& card : table.GetStack(i).GetCards()) {
      if (!card->TouchEnable()) return false;
    }
  }
  return !table.IsInputLocked();
}

}  // namespace

void StoreSpiderGame(Board board, int score) {
  // The completed runs hold what the two decks of the position's suits lack: whole runs first.
  std::array<std::array<int, kRunLength>, kSuitCount> missing{};
  // The suits are counted on the position itself, before any completed cards are added to it.
  const int suits = board.CountSuits();
  for (int run = 0; run < kRunCount; ++run) {
    for (int& count : missing[static_cast<int>(SuitOfRun(suits, run))]) ++count;
  }
  for (const Card& card : board.AllCards()) {
    // Each card on the board uses up one of its kind; a count below zero means that no deal could
    // hold this position.
    Require(--missing[static_cast<int>(card.suit)][card.Rank()] >= 0,
            "the position holds more cards than two decks of its suits");
  }
  for (int suit = 0; suit < kSuitCount; ++suit) {
    // The rarest rank limits the whole runs. If 2 aces and 3 of every other rank are missing, 2
    // runs are completed and one of each other rank is left for the loop below. The minimum is
    // taken once, before the counts go down.
    for (int runs = std::ranges::min(missing[suit]); runs > 0; --runs) {
      std::ranges::copy(WholeRun(CardDefine::Suit{static_cast<std::uint8_t>(suit)}),
                        std::back_inserter(board.completed));
      for (int& count : missing[suit]) --count;
    }
  }
  for (int suit = 0; suit < kSuitCount; ++suit) {
    for (const Card& card : WholeRun(CardDefine::Suit{static_cast<std::uint8_t>(suit)})) {
      for (int count = missing[suit][card.Rank()]; count > 0; --count)
        board.completed.push_back(card);
    }
  }
  const SpiderInfo saved{.board = board,
                         .m_nMoves = 1,
                         .m_nScore = score,
                         .m_nPlayedTime = 90,
                         .m_nGameNumber = kSecondGameDeal,
                         .m_nSpecialDifficult = 0,
                         .m_nNeedFinishCount = board.RunsToFinish()};
  // Replaces the Spider game stored so far. The runs still to finish were counted after the
  // completed cards had been filled in.
  Prefs().SetString("SaveSpider", saved.SaveToJson());
}

void StoreNearlyWonSpiderGame() {
  Board board{{WholeRun(CardDefine::Suit::Spade)}};
  // Moves the last card of the only run to the next column, so putting it back completes the run.
  // The rest of the two decks goes to the completed cards.
  board.Play({{0, kRunLength - 1}, 1});
  StoreSpiderGame(board, 1280);
}

SpiderTable& OpenSpiderTable() {
  auto* table = UIMgr::Opened<SpiderTable>(eUIClassName::SpiderGamePanel);
  Require(table, "no Spider table is open");
  return *table;
}

void WaitForSpider(Rig& rig) {
  // The condition itself throws when the table closes, so the wait ends at once instead of running
  // out its 30 seconds.
  Require(rig.WaitUntil([] { return IsAtRest(OpenSpiderTable()); }), "the Spider table stays busy");
}

Vec2 SpiderCardPoint(Place place) {
  const auto cards = ColumnPile(place.column).cards;
  // `std::ssize` is signed, so a negative position is compared as it is and refused.
  Require(place.position >= 0 && place.position < std::ssize(cards),
          fmt::format("column {} has no card {}", place.column, place.position));
  return cards[place.position].at;
}

void PlaySpiderStep(Rig& rig, const Step& step) {
  WaitForSpider(rig);
  // Taken once the table is at rest, so that a difference afterwards comes from this step.
  const Board before = OpenSpiderTable().Snapshot();
  if (step.kind == Step::Kind::Deal) {
    rig.Tap(SpiderPiles().at("stock").at);
  } else {
    const SeenPile target = ColumnPile(step.move.to);
    rig.Drag(SpiderCardPoint(step.move.from),
             target.cards.empty() ? target.at : target.cards.back().at);
  }
  // Compared right after the gesture, with no wait: the board must change by the frame of the
  // release, whatever is still moving on the screen.
  Require(OpenSpiderTable().Snapshot() != before,
          fmt::format("the step {} did nothing", step.Text()));
}

void PlaySpider(Rig& rig, int mostSteps) {
  WaitForSpider(rig);
  const auto solution = Solve(OpenSpiderTable().Snapshot());
  Require(solution.has_value(), "the solver finds no win");
  // Stops at the end of the solution or after `mostSteps`, whichever comes first, which can leave
  // a game half played.
  for (int i = 0; i < mostSteps && i < std::ssize(*solution); ++i)
    PlaySpiderStep(rig, (*solution)[i]);
}

void WinSpider(Rig& rig) {
  PlaySpider(rig, INT_MAX);
  // The last step only completes the board; the game's end is awaited separately.
  Require(rig.WaitUntil([] { return OpenSpiderTable().IsGameOver(); }), "the won game did not end");
}

}  // namespace patience::lab
