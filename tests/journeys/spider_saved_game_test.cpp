#include "data/storage/player_storage_mgr.h"
#include "journeys/spider_fixture.h"
#include "spider/rules/board/spider_info.h"
#include "spider/rules/deal/deal.h"
#include "spider_solver/solver.h"

namespace patience::Spider {
namespace {

TEST_F(SpiderTest, QuittingKeepsCardsScoreAndUndoList) {
  LaunchToTable();
  const Board start = table().Snapshot();
  lab::PlaySpider(game(), 40);
  Settle();
  const Board left = table().Snapshot();
  const int score = record().Score();
  const std::string saved = Saved();

  game().Quit();
  LaunchToTable();
  EXPECT_EQ(table().Snapshot(), left);
  EXPECT_EQ(table().SaveToJson(), saved);
  EXPECT_TRUE(Shows(std::to_string(score), "TopPanel"));

  table().OnTriggerPressUndo(true);
  WaitUntil([] { return SpiderInfo::Parse(Saved())->m_listUndoStack.empty(); },
            "the first position");
  Wait(1);
  EXPECT_EQ(table().Snapshot(), start);
  ExpectTidy();
  EXPECT_LT(lab::SpiderPiles().at("stock").cards.back().at.x, 640 - 32);
}

// Where every card of the table lies on screen, pile by pile, in whole pixels.
std::map<std::string, std::vector<std::pair<int, int>>> Places() {
  std::map<std::string, std::vector<std::pair<int, int>>> places;
  const auto add = [&](const std::string& name, Vec2 at) {
    places[name].emplace_back(std::lround(at.x), std::lround(at.y));
  };
  for (const auto& [name, pile] : lab::SpiderPiles()) {
    add(name, pile.at);
    for (const lab::SeenCard& card : pile.cards) add(name + " " + card.card, card.at);
  }
  if (const auto button = lab::FindButton("Stock")) add("stock button", button->at);
  // The highlight narrows with each row dealt; it hangs first among the stock's nodes.
  const Node& fan = *lab::OpenSpiderTable().piles().m_goExtraRows.front()->Parent();
  places["stock highlight"] = {{std::lround(fan.Child(0).sizeDelta.x), 0}};
  return places;
}

class ResumedSpiderTest : public SpiderTest, public testing::WithParamInterface<const char*> {
 protected:
  /// Relaunches the saved game in both flows, and finds everything where it was.
  void ExpectResumedAsLive();
};

// The newer flow saves the game; the older one resumes what it finds, in the same print. The wand
// empties the undo list, so the rows dealt before it leave no record.
TEST_P(ResumedSpiderTest, LiesWhereTheLiveTableWas) {
  for (const bool wand : {false, true}) {
    for (int left = 0; left <= kFullStockRows; ++left) {
      SCOPED_TRACE(testing::Message() << left << " rows left" << (wand ? ", after the wand" : ""));
      Install("modern", "{}", {"--size", GetParam()});
      LaunchToTable();
      lab::PlaySpider(game(), 1);  // so that there is a game to save
      while (std::ssize(table().Extras()) > left) {
        TapStock();
        Settle();
      }
      if (wand) {
        Halvo::Send(Halvo::eGameMessage::UseMagicWand, true);
        Wait(7);
        Settle();
        ASSERT_FALSE(table().Completed().empty());
        lab::PlaySpider(game(), 1);  // a move after it saves
        Settle();
      }
      ASSERT_EQ(std::ssize(table().Extras()), left);
      ExpectResumedAsLive();
    }
  }
}

// The wand finds the Ace to the 10 in the first stock row and empties it; the row after it slides
// into its place.
TEST_P(ResumedSpiderTest, LiesWhereTheLiveTableWasAfterTheWandEmptiedAStockRow) {
  Install("modern", "{}", {"--size", GetParam()});
  Resume("KS QS JS | KS QS JS", {Cards("#AS #2S #3S #4S #5S #6S #7S #8S #9S #10S"),
                                 Cards("#AS #2S #3S #4S #5S #6S #7S #8S #9S #10S")});
  Halvo::Send(Halvo::eGameMessage::UseMagicWand, true);
  Wait(7);
  Settle();
  ASSERT_EQ(table().Extras().size(), 1u);
  const lab::SeenPile stock = lab::SpiderPiles().at("stock");
  for (const lab::SeenCard& card : stock.cards) EXPECT_EQ(card.at, stock.at) << card.card;
  ExpectResumedAsLive();
}

void ResumedSpiderTest::ExpectResumedAsLive() {
  const auto live = Places();
  const std::string saved = Saved();

  game().Quit();
  LaunchToTable();
  EXPECT_THAT(Places(), testing::ContainerEq(live));

  Install("classic", "{}", {"--size", GetParam()});
  Prefs().SetString("SaveSpider", saved);
  Prefs().SetInt("USELARGERTEXTCARD", 1);
  Launch();
  Tap("Spider");
  Settle();
  EXPECT_THAT(Places(), testing::ContainerEq(live));
}

INSTANTIATE_TEST_SUITE_P(TwoWidths, ResumedSpiderTest, testing::Values("640x1066", "800x1066"));

TEST_F(SpiderTest, ADamagedSaveIsDeletedAndANewGameDealt) {
  // The second holds 104 cards, but nine of one and seven of the next.
  SpiderInfo notWhole{.board = Opened(MakeDeal(23181, 1)), .m_nMoves = 7};
  Card& first = notWhole.board.columns[0].front();
  first.value = static_cast<CardDefine::Value>((first.Rank() + 1) % kRunLength);
  for (const std::string& damaged : {std::string("0,12,1,0,/;;;3;4"), notWhole.SaveToJson()}) {
    Install();
    Prefs().SetString("SaveSpider", damaged);
    LaunchToTable();
    EXPECT_EQ(Saved(), "");
    EXPECT_EQ(table().Extras().size(), 5u);
    EXPECT_EQ(record().Moves(), 0);
  }
}

TEST_F(SpiderTest, QuittingWhileTheLastRunLeavesStillWins) {
  // Before the run is taken off, while it flies, and after its King has landed.
  for (const float seconds : {0.1f, 0.5f, 0.9f}) {
    Install();
    Resume("KS-2S | AS");
    TapCard(1, 0);
    Wait(seconds);
    game().Quit();
    Launch();
    WaitUntil([] { return PlayerStorageMgr::S().totalWinCount() == 1; }, "the win", 5);
    EXPECT_EQ(Saved(), "");
  }
}

TEST_F(SpiderTest, AResumedGameCountsItsOwnSuits) {
  Resume("KS-2S | AS | KH-2H | AH");
  EXPECT_EQ(record().GameDifficulty(), 2);
  EXPECT_EQ(record().GameInfo(), "S:2\n #23181");
}

TEST_F(SpiderTest, ARestartDropsWhatTheOldDealHadPending) {
  Resume("KS-2S | AS");
  TapCard(1, 0);
  Wait(0.9f);
  table().PauseGameByPopDialog(false);
  GameMgr::S().RestartGame(false);
  Settle();
  Wait(2);
  EXPECT_EQ(table().NeedFinishCount(), 8);
  EXPECT_EQ(record().Score(), 0);
  EXPECT_FALSE(table().IsGameOver());
  ExpectTidy();

  // The pause is gone too, so the idle hint comes.
  int hints = 0;
  const Object listener;
  Halvo::Listen(Halvo::eGameMessage::TriggerAutoHint, &listener,
                [&](int, const Halvo::Params& param) { hints += *param.Get<bool>(0); });
  TapStock();
  Wait(8.9f);
  EXPECT_EQ(hints, 0);
  Wait(1.3f);
  EXPECT_EQ(hints, 1);
}

// Both ways of playing the deal again leave no trace of the abandoned game, which counted as lost.
TEST_F(SpiderTest, PlayingADealAgainForgetsTheAbandonedGame) {
  constexpr auto kLost =
      "#3S 2S AS | #QS #4S 7H 2H | #5S 3H | #6S KS | #7S KH | #8S 9H | 9S | #10S #4H 5H | #10H #QH "
      "#AH JS | #6H #8H JH";
  const std::pair<const char*, std::vector<const char*>> ways[] = {
      {"", {"NewGame", "Replay"}},
      {kLost, {"Restart"}},
  };
  for (const auto& [columns, buttons] : ways) {
    SCOPED_TRACE(buttons.back());
    Install();
    if (*columns) {
      Resume(columns);
      DragRun({0, 1}, 2);
      DragRun({1, 3}, 0);
    } else {
      LaunchToTable();
      lab::PlaySpider(game(), 1);
      Settle();
    }
    ASSERT_GT(record().Moves(), 0);
    ASSERT_NE(Saved(), "");
    const std::string deal = record().GameInfo();
    for (const char* button : buttons) Tap(button);
    Settle();
    EXPECT_EQ(record().GameInfo(), deal);
    EXPECT_EQ(record().Moves(), 0);
    EXPECT_EQ(Saved(), "");

    game().Quit();
    LaunchToTable();
    EXPECT_EQ(record().Moves(), 0);
    EXPECT_EQ(record().Score(), 0);
  }
}

}  // namespace
}  // namespace patience::Spider
