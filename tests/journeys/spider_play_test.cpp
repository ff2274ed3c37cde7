/*
 * Plays Spider deals with taps, drags and waits, then compares cards, score, lock and save with
 * what the rules lead one to expect. A test launches to a fresh deal or resumes one written as
 * text, where bars part the columns, # marks a face-down card and KS-2S is a descending run.
 * Animations outlast the input that starts them, so a test settles the table or waits a measured
 * time before it looks, unless it means to cut into a flight. Preferences that shape a game are
 * set before the launch that starts it.
 */
#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "journeys/spider_fixture.h"
#include "shell/screens/ui_mgr.h"
#include "spider/rules/board/spider_info.h"
#include "spider/rules/deal/deal.h"
#include "spider/rules/moves/hints.h"
#include "spider_solver/solver.h"

namespace patience::Spider {
namespace {

using testing::ElementsAre;

// Two suits; a run of spades lacks only the Ace in column 1.
constexpr auto kAceMissing = "#9H KS-2S | #8H AS | KH-10H | 7H-5H | 4H-AH";

// Each column must hold a card, because back() has no meaning on an empty one; the tests call it
// just after a deal or a dealt row.
Column LastCards(const Board& board) {
  Column cards;
  for (const Column& column : board.columns) cards.push_back(column.back());
  return cards;
}

TEST_F(SpiderTest, SecondGameIsTheKnownDealAndSavesFromItsFirstAction) {
  Prefs().SetInt("TOTALWINCOUNT", 1);
  LaunchToTable();
  EXPECT_EQ(record().GameInfo(), "S:1\n #23181");
  EXPECT_EQ(LastCards(table().Snapshot()), Cards("QS 3S 9S AS 4S 5S 8S 9S JS 9S"));
  EXPECT_EQ(Saved(), "");

  // The second tap comes while the first row is still being dealt and must be lost: the expected
  // cards are those of one row, not two.
  TapStock();
  TapStock();  // under the lock
  Settle();
  EXPECT_EQ(LastCards(table().Snapshot()), Cards("7S 8S 4S 10S 6S 2S 6S 6S KS JS"));
  EXPECT_THAT(Saved(), testing::EndsWith(";23181;0;1,10/;8"));
  ExpectTidy();
}

// The monkey's good play gives way on such a failure, when a dialog has cut into its plan.
TEST_F(SpiderTest, AStepFromAPlanThatTheTableHasOutgrownCannotBeTaken) {
  LaunchToTable();
  // No column of a fresh deal is anywhere near 31 cards long, so position 30 names a card that is
  // not there.
  const Step stale{.kind = Step::Kind::Move,
                   .move = {.from = {.column = 0, .position = 30}, .to = 1}};
  EXPECT_THROW(lab::PlaySpiderStep(game(), stale), std::runtime_error);
}

TEST_F(SpiderTest, WinsAnEasyDealByDragging) {
  LaunchToTable();
  lab::WinSpider(game());
  EXPECT_EQ(PlayerStorageMgr::S().totalWinCount(), 1);
  EXPECT_EQ(Saved(), "");
  // 44 hidden cards and 8 runs, less the cards that a leaving run uncovered, plus the win's bonus.
  EXPECT_GE(record().Score(), 8 * 120 + 36 * 10 + 1'000'000 / record().PlayedTime());
}

TEST_F(SpiderTest, TheOlderFlowDealsAShortGameAndSavesNothing) {
  Install("classic");
  Launch();
  UIMgr::current()->CloseUIDialog(eUIClassName::StartGameModeDialog);
  GameMgr::S().StartGame(eGameDealType::Play, 0, 4, 77, eGameType::Spider);
  // The 77 and 4 handed to StartGame must lead to the same cards as MakeDeal gives for them.
  EXPECT_EQ(table().Snapshot(), Opened(MakeDeal(77, 4, {5, 1})));
  lab::PlaySpider(game(), 3);
  EXPECT_EQ(Saved(), "");
  lab::WinSpider(game());
}

TEST_F(SpiderTest, AChallengeIsDealtFromItsDateAndNotSaved) {
  LaunchToTable();
  // The date's digits are run together without padding to make the deal's number: 2025-1-12 gives
  // 2025112, while the -1 passed to StartGame names no deal.
  DataManager::S().challengeDateStr = "2025-1-12";
  GameMgr::S().StartGame(eGameDealType::Challenge, 1, 2, -1, eGameType::Spider);
  EXPECT_EQ(table().Snapshot(), Opened(MakeDeal(2025112, 2)));
  // In an ordinary game a dealt row writes the save, so this is the action that would show a
  // challenge being saved by mistake.
  table().dealCards(false);
  EXPECT_EQ(Saved(), "");
}

TEST_F(SpiderTest, PlaysOnAWideScreenWithTheLeftHand) {
  Install("modern", "{}", {"--size", "800x1066"});
  Prefs().SetInt("USELEFTHAND", 1);
  LaunchToTable();
  EXPECT_LT(lab::SpiderPiles().at("stock").at.x, 100);
  EXPECT_GT(lab::SpiderPiles().at("completed").at.x, 400);
  lab::PlaySpider(game(), 45);
  Settle();
  Wait(1);
  ExpectTidy();

  // Changing hands in mid-game takes both steps, the stored setting and then the message; the
  // stock has to cross from the left edge to the right half.
  PlayerStorageMgr::S().set_isUseLeftHand(false);
  Halvo::Send(Halvo::ePropertyMessage::ChangeLeftOrRightHand);
  EXPECT_GT(lab::SpiderPiles().at("stock").at.x, 400);
}

TEST_F(SpiderTest, ARunScoresAndUndoTakesItBackWithItsMove) {
  Resume(kAceMissing);
  const Board start = table().Snapshot();
  // The Ace joins KS-2S in column 0, the run leaves and the 9H beneath turns up. The lock must
  // hold for 1.4 seconds and be gone by 1.55.
  TapCard(1, 1);
  Wait(1.4f);
  EXPECT_TRUE(table().IsInputLocked());
  Wait(0.15f);
  EXPECT_FALSE(table().IsInputLocked());
  // From 500 the move and its run lead to 890. The undo brings back the cards and both gains, yet
  // the score ends at 490 and not at 500.
  EXPECT_EQ(record().Score(), 500 + 30 + 360);
  EXPECT_EQ(ColumnOf(0), Cards("9H"));
  EXPECT_EQ(table().NeedFinishCount(), 1);

  Tap("Undo");
  Wait(1.5f);
  EXPECT_EQ(table().Snapshot(), start);
  EXPECT_EQ(record().Score(), 500 - 5 - 5);
  EXPECT_EQ(record().Moves(), 3);
  EXPECT_EQ(table().NeedFinishCount(), 2);
  ExpectTidy();
}

TEST_F(SpiderTest, UndoWhileARunIsStillFlyingLosesNoCard) {
  Prefs().SetFloat("ANIMATIONSPEED", 0.5f);
  Resume(kAceMissing);
  DragRun({1, 1}, 0);
  // The lock lifts before the run has finished flying, and the undo has to fall into that gap. The
  // assertion on the last completed card proves that it does; otherwise the test would pass
  // without trying anything.
  WaitUntil([] { return !table().IsInputLocked(); }, "the lock to lift");
  ASSERT_TRUE(table().Completed().back()->node().IsActive()) << "the Ace has landed already";
  table().OnClickUndo();
  Wait(3);
  EXPECT_EQ(ColumnOf(0), Cards("#9H KS-2S"));
  EXPECT_EQ(table().NeedFinishCount(), 2);
  ExpectTidy();
}

TEST_F(SpiderTest, HeldUndoTakesBackARowThatCompletedTwoRuns) {
  Resume("KS-2S | KS-2S | KS-3S | 2S", {Cards("#AS #AS #AS")});
  const Board start = table().Snapshot();
  // The row lays an Ace on each of the first three columns. Two become full runs, but the third
  // goes from 3 to Ace and stays. The 39 cards make three runs, so one is left to finish.
  TapStock();
  Settle();
  EXPECT_EQ(table().NeedFinishCount(), 1);
  // The button is kept down for three seconds, so a single press has to bring back both runs and
  // the row.
  game().Press(lab::FindButton("Undo")->at);
  Wait(3);
  game().Release(lab::FindButton("Undo")->at);
  Wait(1);
  EXPECT_EQ(table().Snapshot(), start);
  ExpectTidy();
}

TEST_F(SpiderTest, ARowTakenBackKeepsItsColumnOrderUntilItReachesTheStock) {
  Resume("KS-QS | KS-QS | KS-QS | KS-QS | KS-QS | KS-QS | KS | KS | JS | JS",
         {Cards("JS JS JS JS JS JS QS QS 10S 10S")});
  TapStock();
  Settle();
  // The reference is taken before the undo, since column 9 has no second card afterwards. It
  // follows the same 10S from the column to the stock.
  const SpiderCard& last = table().GetStack(9).GetCard(1);
  Tap("Undo");
  EXPECT_EQ(last.FaceSortingOrder(), 3 * 1);  // still flying over the columns
  Wait(1);
  EXPECT_EQ(last.FaceSortingOrder(), 3 * 30);  // the first row of the stock
  ExpectTidy();
}

TEST_F(SpiderTest, ADragThatMakesNoMoveLeavesTheTableReadyForTheNext) {
  Resume(kAceMissing);
  const Board start = table().Snapshot();
  const Vec2 run = At(3, 0);
  // Each ending finishes the same drag of 7H-5H in a way that must not count as a move: a 10 that
  // takes no 7, a point off the columns, a release while operations are forbidden, and a pause in
  // mid-drag.
  const std::vector<Action> endings = {
      [&] { game().Release(At(2, 3)); },  // a column that does not take it
      [&] {
        game().Release({320, 40});
      },
      [&] {
        table().StartForbiddenOperationTimer(0.2f);
        game().Release(At(4, 0) + Vec2(64, 0));
      },
      [&] {
        game().Pause();
        game().Resume();
        ExpectTidy();
        game().Release(run + Vec2(0, 120));
      },
  };
  for (const Action& end : endings) {
    game().Press(run);
    game().Move(run + Vec2(0, 120));
    // The run's third card must have travelled the same 120 as the pointer, which shows that the
    // whole run is carried and not just the pressed card.
    EXPECT_NEAR(lab::PointOf(table().GetStack(3).GetCard(2).node()).y, At(3, 2).y + 120, 1);
    end();
    Settle();
    EXPECT_EQ(table().Snapshot(), start);
    ExpectTidy();
  }
  // An ordinary drag still has to work after all four endings: 4H-AH goes under the 5H.
  DragRun({4, 0}, 3);
  EXPECT_EQ(ColumnOf(3), Cards("7H-AH"));
}

TEST_F(SpiderTest, ANearMissLandsOnTheNeighbourThatTakesTheRun) {
  Resume(kAceMissing);
  // The drop point is 3 right of the 10H in column 2, which cannot take a 4. The run must go to
  // column 3 instead, where the 5H can.
  game().Drag(At(4, 0), At(2, 3) + Vec2(3, 0));
  EXPECT_EQ(ColumnOf(3), Cards("7H-AH"));
}

TEST_F(SpiderTest, ALongColumnIsSqueezedAndATapSpreadsIt) {
  Resume("KS-AS 9H KH-JH | 10H | 8H-AH");
  TapCard(1, 0);
  // The 10H fits on the JH and makes column 0 eighteen cards long. KS-AS stays where it is because
  // other cards lie on it.
  Wait(1);
  const auto step = [] { return At(0, 2).y - At(0, 1).y; };
  EXPECT_NEAR(step(), 15, 0.1);
  ExpectTidy();
  // A tap on a card that cannot be lifted switches the spacing: the first widens it from 15 to 34,
  // the second closes it again.
  for (const float expected : {34, 15}) {
    TapCard(0, 3);
    Wait(0.5f);
    EXPECT_NEAR(step(), expected, 0.1);
  }
}

// Two moves from having none left: {0, 1} to 2, then {1, 3} to 0.
constexpr auto kTwoMovesFromLost =
    "#3S 2S AS | #QS #4S 7H 2H | #5S 3H | #6S KS | #7S KH | #8S 9H | 9S | #10S #4H 5H | #10H #QH "
    "#AH JS | #6H #8H JH";

TEST_F(SpiderTest, TheLastMoveOfALostGameOffersTheWand) {
  Resume(kTwoMovesFromLost);
  // Emptying the list first leaves just the sounds of the next tap. The King finds no empty column
  // here, hence the error.
  game().TakeSounds();
  TapCard(3, 1);
  EXPECT_THAT(game().TakeSounds(), ElementsAre("error"));
  int offers = 0;
  const Object listener;
  // The message carries true or false, and adding it counts only the offers that are made, not
  // those withdrawn.
  Halvo::Listen(Halvo::eGameMessage::TriggerLoseHint, &listener,
                [&](int, const Halvo::Params& param) { offers += *param.Get<bool>(0); });
  DragRun({0, 1}, 2);
  EXPECT_EQ(offers, 0) << "the three of spades can still take a two";
  DragRun({1, 3}, 0);
  EXPECT_EQ(offers, 1);
}

TEST_F(SpiderTest, ATapOnACompletedRunWithdrawsTheOfferAsAnyCardTapDoes) {
  Resume(kTwoMovesFromLost);
  DragRun({0, 1}, 2);
  DragRun({1, 3}, 0);
  WaitUntil([] { return lab::FindButton("Restart").has_value(); }, "the offer");

  Settle();
  game().TakeSounds();
  game().Tap(lab::SpiderPiles().at("completed").cards.back().at);
  Wait(0.5f);
  EXPECT_FALSE(lab::FindButton("Restart"));
  EXPECT_THAT(game().TakeSounds(), testing::IsEmpty()) << "no column lies under the finished runs";
  // The columns hold 26 cards, two runs, so the other six runs lie finished from the start and
  // must all stay there after the tap.
  EXPECT_EQ(table().Completed().size(), 104u - 26);
}

TEST_F(SpiderTest, HintsCostPointsAndShowEachStep) {
  Resume(kAceMissing);
  Tap("Hint");
  EXPECT_EQ(record().Score(), 495);
  // Two joins are open here, AS to 2S and 4H to 5H, so the hint has two steps.
  EXPECT_TRUE(Shows("Move: 1/2"));
  Wait(1);
  EXPECT_TRUE(Shows("Move: 2/2"));
  Wait(1.3f);
  EXPECT_FALSE(Shows("Move: "));
  // Whatever the hint showed must leave no extra cards behind in the table's tree.
  EXPECT_EQ(table().node().GetAllInChildren<SpiderCard>().size(), 104u);
}

TEST_F(SpiderTest, AutoFinishIsOfferedAndWins) {
  Resume("KS-9S | 8S-5S | 4S-AS | KH-7H | #6H 5H-AH");
  // The 5H has no 6 to go to, so the run takes an empty column and turns up the 6H, the last
  // face-down card.
  TapCard(4, 1);
  Settle();
  Tap("AutoFinish");
  WaitUntil([] { return table().IsGameOver(); }, "the win");
  EXPECT_EQ(PlayerStorageMgr::S().totalWinCount(), 1);
}

TEST_F(SpiderTest, DeveloperAutoplayDealsAndStopsWhenNothingIsLeft) {
  Resume("KS | KS | KS | KS | KS | KS | KS | KS | 5S | 9S", {Cards("#AS #AS #4S")});
  GameMgr::S().ChangeCheatAuto();
  EXPECT_FALSE(table().IsInputLocked());
  WaitUntil([] { return !table().Recording(); }, "the autoplay to give up");
  // The row puts the 4S on the third King, and the autoplay moves it to the 5S. The Aces find no
  // 2, so nothing remains to be done.
  EXPECT_EQ(ColumnOf(8), Cards("5S 4S"));
}

// Nothing here waits for the table, so every operation meets the others' animations.
TEST_F(SpiderTest, HastyPlayKeepsTheTableAndTheSaveWhole) {
  for (int seed = 0; seed < 6 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    Install();
    // Speeds of 0.5, 1 and 1.5 come round twice in the six seeds.
    Prefs().SetFloat("ANIMATIONSPEED", 0.5f * (1 + seed % 3));
    LaunchToTable();
    RandomSource random(seed);
    const auto anywhere = [&] { return Vec2(random.Range(0, 640), random.Range(220, 600)); };
    const auto followHint = [] {
      const auto hints = GetHintCards(table().Snapshot().columns);
      return hints.empty() ? lab::SpiderPiles().at("stock").at
                           : lab::SpiderCardPoint(hints[0].from);
    };
    // The numbers are separate chances, not shares of a whole: they add up to 121, and one round
    // may run several operations or none.
    const std::pair<int, Action> operations[] = {
        {55, [&] { game().Tap(followHint()); }},
        {20, [&] { game().Tap(anywhere()); }},
        {20, [&] { game().Drag(anywhere(), anywhere()); }},
        {15, [&] { table().OnClickUndo(); }},
        {5, [&] { table().OnClickHint(); }},
        {5, [&] { table().PauseGameByPopDialog(true); }},  // lifts the lock early
        {1, [&] { table().UseMagicToFinish(); }},
    };
    // Stops while one run is still to be finished, or after 600 rounds, so that the game usually
    // remains to be inspected.
    for (int round = 0; round < 600 && table().NeedFinishCount() > 1; ++round) {
      for (const auto& [percent, operation] : operations) {
        if (random.Range(0, 100) < percent && !table().IsGameOver()) operation();
      }
      Wait(random.Range(0.f, 0.3f));
      ASSERT_TRUE(Saved().empty() || SpiderInfo::Parse(Saved())) << Saved();
    }
    // Only now may the animations end; a game that was won anyway has no board left to compare.
    Wait(7);
    if (table().IsGameOver()) continue;
    const Board board = table().Snapshot();
    EXPECT_EQ(CountOf(board.AllCards()), kCardCount);
    EXPECT_EQ(table().NeedFinishCount(), board.RunsToFinish());
    ExpectTidy();
  }
}

}  // namespace
}  // namespace patience::Spider
