/*
 * Plays Solitaire on the running table. A test lays out a board, sends taps, drags, button presses
 * or game messages, lets time pass, and then reads the piles as text, the score and moves in the
 * record, the sounds, or the cards' positions. Moves are animated and the stock has a cool-down,
 * so the waits between steps are part of what is tested.
 */
#include "data/progress/data_manager.h"
#include "data/storage/file_mgr.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "support/solitaire_test.h"

namespace patience {
namespace {

using Halvo::eGameMessage;
using testing::ElementsAre;
using testing::FloatNear;

// Adds a chosen start board and a look at card positions to the Solitaire fixture.
class SolitaireTable : public SolitaireTest {
 protected:
  // The draw mode is stored before the game starts, and the board is arranged last, over the cards
  // that the start has dealt.
  void Start(const Solitaire::BoardText& board, bool drawThree = false) {
    Prefs().SetInt("DRAWTHREECARD", drawThree);
    StartSolitaire();
    Arrange(board);
  }

  // Waits for the cards to travel back, so that the next press finds the table at rest.
  void Undo() {
    Tap("Undo");
    Wait(0.5f);
  }

  // Index 0 is the pile's bottom card. The position is local to the card's parent, so it does not
  // depend on the screen size.
  static Vec2 PositionOf(Solitaire::Place place, int index) {
    return table().Cards(place).at(index)->node().LocalPosition();
  }

  // A hint moves copies of the cards it is about, one for each card, so their number tells which
  // hint is playing.
  static size_t Ghosts() { return table().GetChildrenByName(table().node(), "FakeCard").size(); }
};

TEST_F(SolitaireTable, TapsTakeTheFirstLegalPlaceAndUndoRefundsThem) {
  Start({.columns = {"-2C 6H", "9D", "7S", "AD", "", "7C"}, .stock = "-5S"});
  const auto start = AllPiles();

  // AD scores 10, turning up 2C scores 5, and 5S from the waste scores 5. 6H would fit on 7C too,
  // but column 2 comes first.
  TapCard("AD");
  TapCard("6H");
  PressStock();
  TapCard("5S");
  EXPECT_EQ(PileText("foundation0"), "AD");
  EXPECT_EQ(PileText("column0"), "2C");
  EXPECT_EQ(PileText("column2"), "7S 6H 5S");
  EXPECT_EQ(record().Score(), 10 + 5 + 5);

  // An undo takes back the move's points and 2 more, and the score stops at 0: 20 - 5 - 2 = 13, 13
  // - 2 = 11, 11 - 5 - 2 = 4, then 0. It also counts as a move, which makes 4 + 4 = 8.
  std::vector<int> scores;
  for (int i = 0; i < 5; ++i) {
    Undo();
    scores.push_back(record().Score());
  }
  EXPECT_THAT(scores, ElementsAre(13, 11, 4, 0, 0));
  EXPECT_EQ(AllPiles(), start);
  EXPECT_EQ(record().Moves(), 8) << "the fifth undo has nothing to take back";
}

TEST_F(SolitaireTable, ADropMustOverlapALegalPlace) {
  Start({.columns = {"6H 5S", "9D", "7S", "", "", "7C"}, .foundations = {"4H"}});
  const Vec2 home = SeenCard("6H").at;

  // Column 3 is empty and takes only a King, so the run goes home.
  DragCard("6H", "column3");
  EXPECT_EQ(SeenCard("6H").at, home);
  DragCard("6H", "column5");
  EXPECT_EQ(PileText("column5"), "7C 6H 5S");

  // Leaving a foundation costs 15. Starting from 20 shows the whole cost, which a score near 0
  // would cut short.
  record().SetScore(20);
  DragCard("4H", "column5");
  EXPECT_EQ(PileText("column5"), "7C 6H 5S 4H");
  EXPECT_EQ(record().Score(), 5);
  EXPECT_THAT(PositionOf(Solitaire::Column(5), 2).y - PositionOf(Solitaire::Column(5), 3).y,
              FloatNear(GameManager::FrontOffSetY(), 1e-4f));
}

TEST_F(SolitaireTable, ARefusedCardShakesAndIsNotPulledBackOnceItMoves) {
  Start({.columns = {"9D", "2S"}, .stock = "-AH -5S"});
  PressStock();
  game().TakeSounds();
  const Vec2 home = SeenCard("5S").at;

  game().Tap(home);
  Wait(0.05f);
  EXPECT_NE(SeenCard("5S").at, home);
  EXPECT_THAT(game().TakeSounds(), ElementsAre("error"));
  // Called while the card still shakes. The end of the shake must not put it back on the waste, so
  // it has to come to rest on the stock with AH.
  table().Undo();
  Wait(1);
  EXPECT_EQ(SeenCard("5S").at, SeenCard("AH").at);
}

TEST_F(SolitaireTable, DrawingThreeFansTheWasteAndRecyclingCostsAHundred) {
  Start({.columns = {"AS"}, .stock = "-9C -8C -7C -6C -5C"}, true);
  // Enough points that the cost of recycling is not cut off at 0.
  record().SetScore(150);
  const Vec2 stock = lab::SolitairePiles().at("stock").at;

  game().Tap(stock);
  game().Tap(stock);
  EXPECT_EQ(PileText("waste"), "5C 6C 7C") << "the second press falls in the cool-down";
  Wait(0.5f);
  // Draws the two cards that are left.
  PressStock();
  EXPECT_EQ(table().exchangeCount(), 0) << "the Ace can move";
  // The top three cards fan out in steps of 0.28, and the cards below them share the first slot.
  const float slots[] = {0.62f, 0.62f, 0.62f, 0.9f, 1.18f};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(PositionOf(Solitaire::kWaste, i).x, slots[i], 1e-4f);

  // The stock is empty, so this press turns the waste back and the score falls from 150 to 50.
  PressStock();
  EXPECT_EQ(PileText("stock"), "-9C -8C -7C -6C -5C");
  EXPECT_EQ(record().Score(), 50);
  // Gives the hundred back less the 2 for an undo: 50 + 100 - 2 = 148. The next undo returns just
  // the last draw of two.
  Undo();
  EXPECT_EQ(PileText("waste"), "5C 6C 7C 8C 9C");
  EXPECT_EQ(record().Score(), 148);
  Undo();
  EXPECT_EQ(PileText("stock"), "-9C -8C");
}

TEST_F(SolitaireTable, FoundationSoundsClimbUntilAColumnMove) {
  Start({.columns = {"-9C AS", "2S", "3S", "8H", "4S"}});
  game().TakeSounds();
  table().SetNextVoice(true, false);
  // Once AS has left, 9C is turned up and 8H lands on it. That column move comes between 2S and
  // 3S, so 3S sounds like a first card again.
  for (const char* card : {"AS", "2S", "8H", "3S"}) TapCard(card);
  auto sounds = game().TakeSounds();
  std::erase(sounds, "move");
  EXPECT_THAT(sounds, ElementsAre("foundation_1", "foundation_2", "foundation_1"));
}

TEST_F(SolitaireTable, HintsPlayInTurnAndAPressEndsThem) {
  Start({.columns = {"-4D 9H 8S 7H", "TC", "AS"}, .stock = "-2H"});
  // There are two hints: AS to a foundation, with one copy, and the run of three from 9H to TC,
  // with three. They follow each other about 0.7 seconds apart.
  Tap("Hint");
  Wait(0.2f);
  EXPECT_TRUE(Shows("1/2"));
  EXPECT_EQ(Ghosts(), 1);
  Wait(0.7f);
  EXPECT_TRUE(Shows("2/2"));
  EXPECT_EQ(Ghosts(), 3);
  Wait(0.7f);
  EXPECT_FALSE(Shows("/2"));

  Tap("Hint");
  Wait(0.2f);
  TapCard("AS");
  EXPECT_EQ(PileText("foundation0"), "AS") << "the press reaches the card under the grey panel";
  Wait(0.2f);
  EXPECT_EQ(Ghosts(), 0);
}

TEST_F(SolitaireTable, AnIdlePlayerGetsAPulseThenHintsAndANewGameStartsTheWaitAgain) {
  Start({.columns = {"AS"}});  // has waited for a second
  bool pulsing = false;
  Object listener;
  Halvo::Listen(eGameMessage::TriggerAutoHint, &listener,
                [&](int, const Halvo::Params& on) { pulsing = *on.Get<bool>(0); });
  // Time in seconds since the last input, whether the button pulses, and the copies on the table.
  // The pulse starts at about 8 seconds and is over before the hint begins to play.
  const std::tuple<float, bool, size_t> course[] = {
      {7.8f, false, 0}, {8.2f, true, 0}, {20.2f, false, 0}, {22.3f, false, 1}, {34.3f, false, 1}};
  float now = 1;
  for (const auto& [time, pulse, ghosts] : course) {
    // The times count from the start, so the wait is the step from the row before: 7.8 - 1 = 6.8
    // for the first.
    Wait(time - std::exchange(now, time));
    EXPECT_EQ(std::pair(pulsing, Ghosts()), std::pair(pulse, ghosts)) << time;
  }
  // The pulse had ended, so its return after 8.2 seconds shows that the wait began again with the
  // new game.
  GameMgr::S().RestartGame(true);
  Wait(8.2f);
  EXPECT_TRUE(pulsing);
}

TEST_F(SolitaireTable, ADeadEndOffersTheWandOnceAndThenShowsTheLoseHint) {
  Start({.columns = {"-AS 9S"}, .stock = "-2H -3H"});
  // The first press turns one of two undealt cards, which is too few for a dead end. The second
  // turns the other, and the wand is offered.
  PressStock();
  EXPECT_FALSE(IsOpen("MagicWandDialog"));
  PressStock();
  Tap("Close", "MagicWandDialog");
  Wait(0.5f);
  // The Restart button stands for the lose hint, which follows once the offer is turned down.
  EXPECT_TRUE(lab::FindButton("Restart"));

  // One press turns the waste back and the next draws one card of two, so the count is at 1. The
  // third completes it, this time without an offer.
  PressStock();
  PressStock();
  EXPECT_FALSE(lab::FindButton("Restart")) << "turning the waste back starts the count again";
  PressStock();
  EXPECT_TRUE(lab::FindButton("Restart"));
  EXPECT_FALSE(IsOpen("MagicWandDialog"));
}

TEST_F(SolitaireTable, TheWandPullsAHiddenCardClosesTheGapAndClearsUndo) {
  Start({.columns = {"-9C -AH -4D 9H 8S", "AS"}});
  TapCard("AS");
  // The place of AH, which 4D must take over once the wand has pulled AH out.
  const Vec2 second = PositionOf(Solitaire::Column(0), 1);

  // Sent directly, without going through the dialog. Touches are refused until the pulled card has
  // landed.
  Halvo::Send(eGameMessage::UseMagicWand, true);
  EXPECT_FALSE(table().CanHandleTouch());
  WaitUntil([] { return table().CanHandleTouch(); }, "the wand's move");
  // Has nothing to take back: AS was moved before the wand, and the wand clears the history.
  Undo();

  EXPECT_EQ(PileText("foundation0"), "AS");
  EXPECT_EQ(PileText("foundation1"), "AH");
  EXPECT_EQ(PileText("column0"), "-9C -4D 9H 8S");
  EXPECT_NEAR(PositionOf(Solitaire::Column(0), 1).y, second.y, 1e-4f);
  // Sorting orders are closed up too: the last of four cards has 4.
  EXPECT_EQ(table().Cards(Solitaire::Column(0)).back()->SortingOrder(), 4);
  // The one move and its 10 points are those of AS; the wand adds neither.
  EXPECT_EQ(std::pair(record().Moves(), record().Score()), std::pair(1, 10));
}

TEST_F(SolitaireTable, TheWandCanMakeTheWinningMove) {
  Start({.foundations = {"KS", "KH", "KC", "QD"}, .stock = "-KD"});
  // KD is the one card missing and lies face down in the stock, so the wand's move ends the game.
  // The table is hidden after a win, which is what the wait looks for.
  Halvo::Send(eGameMessage::UseMagicWand, true);
  WaitUntil([] { return !table().IsShown(); }, "the win");
  EXPECT_EQ(Prefs().GetInt("TOTALSOLITAIREWINCOUNT"), 2);
}

TEST_F(SolitaireTable, APausedTableIgnoresTapsAndARestartWakesIt) {
  Start({.columns = {"AS", "2S"}});
  TapCard("AS");
  // While the updates are off, 2S stays put although AS on the foundation would take it.
  Halvo::Send(eGameMessage::TriggerGameUpdate, false);
  TapCard("2S");
  EXPECT_EQ(PileText("column1"), "2S");

  // No message turns the updates on again; the restart has to do so. The one move counted is the
  // stock press in the new game.
  GameMgr::S().RestartGame(true);
  Wait(1.5f);
  PressStock();
  EXPECT_EQ(record().Moves(), 1);
}

TEST_F(SolitaireTable, ADragThatADialogCutsShortGoesHome) {
  Start({.columns = {"9S"}});
  const Vec2 home = SeenCard("9S").at;
  game().Press(home);
  game().Move(home + Vec2(200, 200));
  EXPECT_NE(SeenCard("9S").at, home);
  // Back opens a dialog while the card is still held, so the release comes with the dialog open.
  // The second Back closes it, and the card must be home and not left where the finger was.
  game().Back();
  game().Release(home + Vec2(200, 200));
  game().Back();
  Wait(1);
  EXPECT_EQ(SeenCard("9S").at, home);
}

TEST_F(SolitaireTable, HurriedInputLeavesEveryCardInItsPlace) {
  Prefs().SetInt("DRAWTHREECARD", 1);
  StartSolitaire();
  // A fixed seed repeats the same choices from run to run.
  RandomSource random(7);
  // Picks a pile, then one of its top three cards, or the pile's own place if it is empty. Range
  // leaves out its upper end, so the index stays within the pile.
  const auto anyPoint = [&] {
    const auto piles = lab::SolitairePiles();
    const auto& pile = std::next(piles.begin(), random.Range(0, int(piles.size())))->second;
    const int size = static_cast<int>(pile.cards.size());
    return size == 0 ? pile.at : pile.cards[random.Range(std::max(0, size - 3), size)].at;
  };
  const Action inputs[] = {[&] { game().Tap(anyPoint()); },
                           [&] { game().Drag(anyPoint(), anyPoint()); },
                           [&] { game().Tap(lab::SolitairePiles().at("stock").at); },
                           [&] { table().AutoMove(true); },
                           [&] { table().Undo(); },
                           [&] { table().OnClickHint(); }};

  // A win hides the table and ends the run early, hence the check in both loops.
  for (int round = 0; round < 40 && table().IsShown(); ++round) {
    for (int i = 0; i < 6 && table().IsShown(); ++i) {
      inputs[random.Range(0, int(std::size(inputs)))]();
      // Often shorter than a move takes, so inputs land while cards are still on their way.
      Wait(random.Range(0.04f, 0.35f));
    }
    // The wand may have been offered in the meantime. Its dialog is closed and the table gets a
    // second to settle before positions are compared.
    game().TapButton("Close", "MagicWandDialog");
    Wait(1);
    const Solitaire::Board board = table().Snapshot();
    for (int column = 0; column < Solitaire::kColumns; ++column) {
      const auto place = Solitaire::Column(column);
      // Walks down the column from its anchor: 0.08 below a face-down card, the front offset below
      // a face-up one. With two face-down cards, the third lies 0.16 below the anchor.
      Vec2 expected = table().Anchor(place).LocalPosition();
      for (int i = 0; i < board.At(place).Size(); ++i) {
        ASSERT_LT(glm::distance(PositionOf(place, i), expected), 1e-3f) << "round " << round;
        ASSERT_EQ(table().Cards(place)[i]->SortingOrder(), i + 1);
        expected.y -= i < board.At(place).FaceDown() ? 0.08f : GameManager::FrontOffSetY();
      }
    }
    // Waste cards are held against the resting place they keep themselves, since the fan depends
    // on how many there are.
    for (const auto& card : table().Cards(Solitaire::kWaste)) {
      ASSERT_LT(glm::distance(card->node().LocalPosition(), card->oldPos()), 1e-3f) << round;
    }
    // Stock cards lie exactly on the anchor, without any offset.
    for (int i = 0; i < board.stock.Size(); ++i) {
      ASSERT_EQ(PositionOf(Solitaire::kStock, i),
                table().Anchor(Solitaire::kStock).LocalPosition());
    }
  }
  // Shows that the inputs did play; on an untouched board the checks above would prove little.
  EXPECT_GT(record().Moves(), 60);
}

TEST_F(SolitaireTable, AReplayKeepsTheDealAndWithoutOneDealsAnew) {
  StartSolitaire(0);
  GameMgr::S().RestartGame(false);  // the tutorial keeps no deal
  Wait(1.5f);
  // The same line that PickEasyLine fixes for the first game.
  EXPECT_EQ(record().GameInfo(), "easy: 8");
  const auto dealt = AllPiles();
  // Changes the piles, so that the comparison below proves they were dealt again.
  PressStock();
  GameMgr::S().RestartGame(false);
  Wait(1.5f);
  EXPECT_EQ(AllPiles(), dealt);
}

TEST_F(SolitaireTable, AChallengeDealsItsLine) {
  StartSolitaire();
  DataManager::S().challengeID = 372;
  DataManager::S().challengeDateStr = "2025-12-31";
  GameMgr::S().StartGame(eGameDealType::Challenge, 0, 0, -1, eGameType::Solitaire);
  // The id is an index from 0, so 372 is the 373rd line. A deal's first number lands in column 0
  // and its last on top of the stock.
  const auto deal = Solitaire::ParseDeal(FileMgr::ReadResourcesFile("challenge", '\n').at(372));
  EXPECT_EQ(record().GameInfo(), "challenge: 372");
  EXPECT_EQ(table().Snapshot().columns[0].Top().Number(), deal->front());
  EXPECT_EQ(table().Snapshot().stock.Top().Number(), deal->back());
}

TEST_F(SolitaireTable, SettingsRearrangeARunningGame) {
  Start({.columns = {"-2C 9H 8S"}, .foundations = {"", "AH"}, .stock = "-3C -4C"});
  PressStock();
  PlayerStorageMgr::S().set_isUseLeftHand(true);
  PlayerStorageMgr::S().set_isLargerTextCard(true);
  // The table already runs, so it is told of both changes by message. The positions are read
  // without a wait, so they must change at once.
  Halvo::Send(Halvo::ePropertyMessage::ChangeLeftOrRightHand);
  Halvo::Send(Halvo::ePropertyMessage::ChangeCardSize);

  EXPECT_NEAR(PositionOf(Solitaire::kStock, 0).x, -1.8f, 1e-4f);
  EXPECT_NEAR(PositionOf(Solitaire::kWaste, 0).x, -1.18f, 1e-4f);
  EXPECT_NEAR(PositionOf(Solitaire::Foundation(1), 0).x, 0.6f, 1e-4f);
  // From the face-down 2C to 8S: 0.08 below 2C and 0.3 below 9H, the front offset for large cards.
  EXPECT_NEAR(PositionOf(Solitaire::Column(0), 0).y - PositionOf(Solitaire::Column(0), 2).y,
              0.08f + 0.3f, 1e-4f);
  EXPECT_TRUE(table().Cards(Solitaire::kWaste)[0]->cardInfo().isLarge);
}

TEST_F(SolitaireTable, FitsTallAndWideScreensBelowTheTopBar) {
  const std::tuple<const char*, float, float> screens[] = {
      {"1080x2340", 1080 * 1.5f / 2340, 102.7f * 1080 / 640}, {"800x1066", 960.f / 1066, 102.7f}};
  // The tall screen gives a scale of 1080 × 1.5 / 2340, about 0.692, the wide one 960 / 1066,
  // about 0.901. The bar's 102.7 pixels grow with the width on the tall screen, to about 173.3.
  for (const auto& [size, scale, barPixels] : screens) {
    Install("classic", "{}", {"--size", size});
    Launch();
    EXPECT_NEAR(table().node().scale.x, scale, 1e-4f) << size;
    // This point of the table must meet the lower edge of the top bar at either scale.
    EXPECT_NEAR(lab::PointOf(table().node().ToWorld({0, 2.382f})).y, barPixels, 0.1f) << size;
  }
}

}  // namespace
}  // namespace patience
