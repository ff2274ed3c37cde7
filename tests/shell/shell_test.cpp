/*
 * Launches the whole game for every test here and drives its singletons directly: the UI manager's
 * dialogs, panels and input blocker, the lookup of card and trophy art, and the sound manager.
 * Panels slide, so their test lets time pass before it reads which nodes are open. Sounds are read
 * through TakeSounds, which hands over the names played since the last call and empties the list.
 */
#include "data/storage/player_storage_mgr.h"
#include "engine/ui/canvas.h"
#include "framework/event_system.h"
#include "shell/cards/card_helper.h"
#include "shell/cards/card_limit.h"
#include "shell/res_mgr.h"
#include "shell/screens/ui_mgr.h"
#include "support/game_test.h"

namespace patience {
namespace {

using Id = eUIClassName;
using testing::ElementsAre;

using ShellTest = GameTest;

TEST_F(ShellTest, PopupsStackAndCloseRanks) {
  Launch();
  UIMgr& ui = *UIMgr::current();
  const auto order = [&](Id id) {
    return ui.GetOpenedDialogByName(id)->Get<Canvas>()->sortingOrder;
  };
  // Sorting orders follow the order of opening: 1, 2, 3. Closing the middle dialog moves
  // NameDialog from 3 down to 2, so no gap is left.
  for (const Id id : {Id::AdBreakDialog, Id::CommonDialog, Id::NameDialog}) ui.OpenUIDialog(id);
  EXPECT_EQ(order(Id::NameDialog), 3);
  // Opening a dialog that is already open gives back the open one instead of stacking a second.
  EXPECT_EQ(ui.OpenUIDialog(Id::CommonDialog), ui.GetOpenedDialogByName(Id::CommonDialog));
  ui.CloseUIDialog(Id::CommonDialog);
  EXPECT_EQ(order(Id::AdBreakDialog), 1);
  EXPECT_EQ(order(Id::NameDialog), 2);
  // When the dialog is refused the result is null, and the callback must not run either.
  EXPECT_EQ(ui.OpenUIDialog(Id::TutorialDoneDialog, [](Node&) { ADD_FAILURE(); }), nullptr);
}

TEST_F(ShellTest, APanelSlidesBehindTheBlockerAndReportsEachStep) {
  Launch();
  Wait(1);
  UIMgr& ui = *UIMgr::current();
  std::vector<int> messages;
  // The exact list below also fails on a doubled or misplaced message.
  for (const int key : {1001, 1002, 1003, 1004, 1024}) {
    Halvo::Listen(key, &ui, [&](int sent, const Halvo::Params&) { messages.push_back(sent); });
  }
  ui.OpenUIPanel(Id::SettingPanel);
  EXPECT_TRUE(IsOpen("BlockPanel"));
  // The blocker covers the slide and has to be gone once it ends.
  Wait(0.35f);
  EXPECT_FALSE(IsOpen("BlockPanel"));
  EXPECT_TRUE(ui.CloseLastOpenPanel());
  Wait(0.35f);
  EXPECT_THAT(messages, ElementsAre(1001, 1003, 1024, 1004, 1002));

  // Closing while the opening slide still runs must not leave the blocker up or the panel counted.
  ui.OpenUIPanel(Id::SettingPanel);
  ui.CloseUIPanel(Id::SettingPanel, true);
  Wait(0.35f);
  EXPECT_FALSE(IsOpen("BlockPanel"));
  EXPECT_EQ(ui.openPanelCount(), 0);
  // The listeners hold messages by reference, so the game quits while that vector still exists.
  game().Quit();
}

TEST_F(ShellTest, ReleasesThatNoHoldMatchesDoNotLiftALaterHold) {
  Launch();
  Wait(1);
  UIMgr& ui = *UIMgr::current();
  // If surplus releases were counted, the two holds below would only bring the total from -2 to 0
  // and block nothing.
  ui.TriggerBlockPanel(false);
  ui.TriggerBlockPanel(false);
  EXPECT_FALSE(IsOpen("BlockPanel"));
  ui.TriggerBlockPanel(true);
  ui.TriggerBlockPanel(true);
  ui.TriggerBlockPanel(false);
  EXPECT_TRUE(IsOpen("BlockPanel"));
  ui.TriggerBlockPanel(false);
  EXPECT_FALSE(IsOpen("BlockPanel"));
}

TEST_F(ShellTest, CardsAndTrophiesFindTheirArt) {
  Launch();
  for (int n = 1; n <= 52; ++n) EXPECT_EQ(CardHelper::Num2CardInfo(n)->CardId(), n);
  EXPECT_FALSE(CardHelper::Num2CardInfo(0) || CardHelper::Num2CardInfo(53));
  // Suits follow one another in thirteens, so 38 = 2 × 13 + 12 is the Queen of the third suit,
  // clubs.
  const CardInfo clubQueen = *CardHelper::Num2CardInfo(38);
  EXPECT_EQ(CardHelper::GetCardSuitSprite(clubQueen, true).Name(), "faces/1/court_black_12");

  auto& card = Instantiate(BuildCardLimit).Require<CardLimit>();
  card.SetCardInfo(clubQueen);
  const Vec2 mark = card.node().Child(1).LocalPosition();
  // Setting the same card again must not shift the mark a second time.
  card.SetCardInfo(clubQueen);
  EXPECT_EQ(card.node().Child(1).LocalPosition(), mark);

  // The levels sit at the edges of blocks of 52: 53, 209 and 417 open a block, 52, 104 and 416
  // close one.
  const std::pair<int, const char*> bases[] = {{52, ""},
                                               {53, "leveltrophyicons/TrophyBase_1_1"},
                                               {104, "leveltrophyicons/TrophyBase_4_1"},
                                               {209, "leveltrophyiconshigher/TrophyBase_1_4"},
                                               {416, "leveltrophyiconshigher/TrophyBase_4_7"},
                                               {417, "leveltrophyicons/TrophyBase_1_3"}};
  for (const auto& [level, name] : bases)
    EXPECT_EQ(ResMgr::S().GetTrophyBaseByLevel(level).Name(), name);
  // Icons are numbered from level 53 on, so level 104 shows number 104 - 52 = 52.
  EXPECT_EQ(ResMgr::S().GetTrophyIconByLevel(104).Name(), "leveltrophyicons/level_trophy_b52");
  EXPECT_EQ(ResMgr::S().GetTrophyIconByLevel(0), ResMgr::S().GetTrophyIconByLevel(53));
}

TEST_F(ShellTest, EverySoundHasItsFileAndTheSettingSilencesThem) {
  Launch();
  // Drops what the launch itself played.
  game().TakeSounds();
  for (int i = 0; i < 3; ++i) SFXMgr::S().Basic(BasicSound(i));
  for (int i = 0; i < 7; ++i) SFXMgr::S().Card(CardSound(i));
  for (int i = 0; i < 20; ++i) SFXMgr::S().Effect(EffectSound(i));
  const auto played = game().TakeSounds();
  // 3 + 7 + 20 sounds give 30 different names, so no two share a file.
  EXPECT_EQ(std::set(played.begin(), played.end()).size(), 30u);
  for (const auto& name : played) EXPECT_TRUE(Assets().ReadFile("sounds/" + name + ".wav")) << name;
  PlayerStorageMgr::S().set_isOpenSound(false);
  SFXMgr::S().Basic(BasicSound::Tap);
  EXPECT_THAT(game().TakeSounds(), testing::IsEmpty());
}

}  // namespace
}  // namespace patience
