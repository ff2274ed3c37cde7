/*
 * Works the settings dialog of the newer flow, and the page and shorter dialog of the older one,
 * mostly by tapping buttons by name. Results are read from the player's data, the preferences, the
 * current game's record and the texts on the screen. Where messages matter, Overhear names their
 * numbers first and the test then compares what has gathered in heard, usually in order. Choices
 * that must outlast a session are read again after Relaunch. Rows far along the list are reached
 * through Scroll.
 */
#include "engine/io/localisation.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/kit/theme.h"
#include "engine/ui/text.h"
#include "gameflow/aids/rule_dialogs.h"
#include "tasks/settings/name_dialog.h"
#include "tasks/tasks_test.h"

namespace patience {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class SettingsTest : public TasksTest {
 protected:
  // Waits half a second, then turns the wheel at the centre of the screen, where the list has to
  // be. The sign is flipped: Scroll(20) sends -20 to move on to later rows.
  void Scroll(float notches) {
    Wait(0.5f);
    game().Wheel(Screen::Size() / 2.f, -notches);
  }
  // Looks once and doesn't wait, so the caller must first give the panel time to appear.
  static bool Offers(std::string_view button) { return lab::FindButton(button).has_value(); }

  /// Confirms a language in the open chooser, and waits for the chooser of the reloaded scene.
  void ChangeLanguageTo(std::string_view language) {
    // Taken before the taps, since afterwards current() may already be the new manager. The
    // reference turns false once the old manager is gone, which marks the reload. Without that
    // wait, the old chooser, still open, could satisfy the WaitFor below.
    const Ref<UIMgr> before = UIMgr::current();
    Tap(language);
    Tap("OK");
    WaitUntil([&] { return !before; }, "the reload");
    WaitFor("LanguagesDialog");
  }
};

TEST_F(SettingsTest, ANewPlayerChangesEverythingAndFindsItKept) {
  Launch();
  Tap("Settings");
  Tap("TwoSuits");
  Tap("Later");
  // Later leaves the running deal alone, so its record still says 1 although two suits were
  // chosen. Restart, further down, closes the dialog and deals with 4.
  EXPECT_EQ(Record().GameDifficulty(), 1);
  Tap("FourSuits");
  Tap("Restart");
  Wait(1);
  EXPECT_FALSE(IsOpen("InGameSettingDialog"));
  EXPECT_EQ(Record().GameDifficulty(), 4);

  Tap("Settings");
  // Name comes last because it opens the dialog that takes the typing below. The other taps change
  // a new player's settings, which are read back after the relaunch.
  for (const char* button : {"Hand", "Sound", "Fast", "Name"}) Tap(button);
  Wait(0.5f);
  // The outer spaces are dropped: the name is shown and stored as "Robin".
  game().Type(" Robin ");
  Tap("OK");
  EXPECT_TRUE(Shows("Robin", "InGameSettingDialog"));
  for (const auto& [button, screen] :
       {std::pair{"Rules", "GameRuleDialog"}, {"Scoring", "ScoreRuleDialog"}}) {
    Tap(button, "InGameSettingDialog");
    Tap("Close", screen);
  }
  Tap("Language");
  ChangeLanguageTo("German");
  // The chooser is open again after the reload. OK on the language now in use closes it for good,
  // so it must stay away after the relaunch.
  Tap("OK");
  WaitUntilClosed("LanguagesDialog");

  Relaunch();
  Wait(4);
  EXPECT_FALSE(IsOpen("LanguagesDialog"));
  EXPECT_EQ(Record().GameDifficulty(), 4);
  EXPECT_TRUE(Player().isUseLeftHand());
  EXPECT_FALSE(Player().isOpenSound());
  EXPECT_EQ(Player().animationSpeed(), 1.5f);
  EXPECT_EQ(Player().name(), "Robin");
  Tap("Settings");
  WaitForText("Deutsch", "InGameSettingDialog");
  EXPECT_TRUE(Shows("Language", "InGameSettingDialog")) << "the row keeps the device's language";
}

TEST_F(SettingsTest, LeadsToTheStatisticsOfBothGames) {
  Arrive();
  Tap("Settings");
  Tap("Statistics", "InGameSettingDialog");
  EXPECT_TRUE(IsOpen("HistroyStatisticsDialog"));

  Arrive("classic");
  Tap("Settings");
  Scroll(20);
  Tap("SolitaireStatistics");
  EXPECT_TRUE(IsOpen("SolitaireDailyStatisticsDialog"));
}

// The dialogs it opens stand alone: the settings dialog, of another size, would show at their
// edges.
TEST_F(SettingsTest, TheDialogHidesBehindTheDialogsItOpens) {
  Arrive();
  Tap("Settings");
  ASSERT_TRUE(Shows("Settings", "InGameSettingDialog"));
  for (const auto& [button, dialog] :
       {std::pair{"Rules", "GameRuleDialog"}, std::pair{"Scoring", "ScoreRuleDialog"},
        std::pair{"Language", "LanguagesDialog"}}) {
    SCOPED_TRACE(button);
    Tap(button, "InGameSettingDialog");
    Wait(0.5f);
    ASSERT_TRUE(IsOpen(dialog));
    // Looks for the dialog's visible title, as the point is what the player sees behind the other
    // dialog.
    EXPECT_FALSE(Shows("Settings", "InGameSettingDialog"));
    Tap("Close", dialog);
    Wait(0.5f);
    EXPECT_FALSE(IsOpen(dialog));
    EXPECT_TRUE(Shows("Settings", "InGameSettingDialog"));
  }
}

TEST_F(SettingsTest, ThePanelOverAGameAnnouncesEachChangeOnce) {
  Launch();
  Wait(3);
  Overhear({1032, 1057, 1061, 1062, 1063});
  Tap("Settings");
  Tap("Normal");
  // The exchange empties heard, so the ordered list checked later starts with the loop's taps.
  // Opening the panel is the "1057 false"; Contains tolerates other entries beside it.
  EXPECT_THAT(std::exchange(heard, {}), Contains("1057 false").Times(1));

  // In order, Slow gives 1063, Hand 1061 and the two taps on NormalCards 1062 each. The two suit
  // choices, both put off with Later, add a single 1032 between them, and Close gives "1057 true".
  for (const char* button : {"Slow", "Hand", "NormalCards", "NormalCards", "TwoSuits", "Later",
                             "OneSuit", "Later", "Close"}) {
    Tap(button);
  }
  // The newer flow has only large cards, so that choice springs back and can be made again.
  EXPECT_THAT(heard, ElementsAre("1063", "1061", "1062", "1062", "1032", "1057 true"));
  EXPECT_EQ(Prefs().GetInt("Task_15_Step"), -1);
}

// A choice makes room for its longest word, as "Медленно" in Russian, and leaves its label room
// too.
TEST_F(SettingsTest, TheChoicesWordsKeepTheirSizeInEveryLanguage) {
  Launch();
  Wait(3);
  for (const std::string& language : Languages().Languages()) {
    // The language is set before the dialog opens and before Tr is called, so that the labels and
    // the words sought are in the same language.
    Languages().SetLanguage(language);
    Tap("Settings");
    const std::set<std::string> words = {Tr("Speed"), Tr("Slow"), Tr("Normal"), Tr("Fast"),
                                         Tr("Large")};
    int seen = 0;
    for (const lab::SeenText& text : lab::VisibleTexts()) {
      if (text.screen != "InGameSettingDialog" || !words.contains(text.text)) continue;
      ++seen;
      // A fitted size below the preferred one means the label had to shrink its text. Half a unit
      // is allowed for rounding.
      const Vec2 fitted = text.component->FittedSize(), full = text.component->PreferredSize();
      EXPECT_GE(fitted.x, full.x - 0.5f) << language << ": " << text.text;
      EXPECT_GE(fitted.y, full.y - 0.5f) << language << ": " << text.text;
    }
    // Keeps the test from passing because nothing matched. Texts are counted, not distinct words,
    // so two choices translated alike merge in the set but still count twice.
    EXPECT_GE(seen, 5) << language;
    Tap("Close");
    Wait(0.5f);
  }
}

TEST_F(SettingsTest, TheSoundSwitchIsHeardOnlyWhenItComesOn) {
  Arrive();
  Tap("Settings");
  Wait(1);
  // Drops the sounds made by opening the dialog.
  game().TakeSounds();
  // The switch is the kit's, off and on.
  const auto track = [] {
    return Scene::Find("Sound")->FindChild("SwitchBG")->Require<Image>().color;
  };
  Tap("Sound");
  // The tap that switches sound off is silent and the one that switches it on is heard, so the
  // setting has to change before the tap's sound is due.
  EXPECT_THAT(game().TakeSounds(), IsEmpty());
  EXPECT_EQ(track(), theme::kSwitchOff);
  Tap("Sound");
  EXPECT_THAT(game().TakeSounds(), ElementsAre("tap"));
  EXPECT_EQ(track(), theme::kAction);
}

TEST_F(SettingsTest, ThePanelsRowsDependOnFlowWinsAndDeal) {
  // The two sides of the limit: with 4 wins neither the suits nor the draw count is offered, with
  // 5 both are.
  for (const int wins : {4, 5}) {
    ArriveWithWins(wins, "classic");
    UIMgr::current()->OpenUIPanel(eUIClassName::SettingPanel);
    Wait(1);
    EXPECT_EQ(Offers("TwoSuits"), wins == 5);
    EXPECT_EQ(Offers("DrawThree"), wins == 5);
  }
  Arrive();
  // In a challenge deal the suits can't be chosen, while general rows such as Sound remain.
  StartSpider(eGameDealType::Challenge);
  Open(eUIClassName::InGameSettingDialog);
  EXPECT_TRUE(Offers("Sound"));
  EXPECT_FALSE(Offers("TwoSuits"));
  Scroll(20);
  EXPECT_TRUE(Offers("PrivacyPolicy"));
  EXPECT_FALSE(Offers("SolitaireStatistics"));
}

TEST_F(SettingsTest, RatingIsOfferedOnceToAPlayerWithThreeGames) {
  // The first row meets every condition, and each other row breaks just one: too few games,
  // already asked, the remote flag, or a hidden country.
  const struct {
    int plays, timesAsked;
    std::string remote;
    bool offered;
  } cases[] = {{3, 0, "", true},
               {2, 0, "", false},
               {3, 1, "", false},
               {3, 0, R"("07_ISAuditedVersion": 1)", false},
               {3, 0, R"("69_RateHiddenCountries": "[DE,SE]")", false}};
  for (const auto& c : cases) {
    // The fragment goes inside the braces of "remote", so an empty one leaves an empty object. The
    // country is SE in each case, which the list in the last row contains.
    Arrive("modern", R"({"answers": {"getCountryCode": "SE"}, "remote": {)" + c.remote + "}}");
    Player().set_totalPlayCount(c.plays);
    Player().set_showRatePanelCount(c.timesAsked);
    Tap("Settings");
    Scroll(20);
    EXPECT_EQ(Offers("Rate"), c.offered) << c.plays << " " << c.timesAsked << " " << c.remote;
  }
}

TEST_F(SettingsTest, TheOlderFlowsPageSetsDrawAndCardSizeWithoutAPrompt) {
  Arrive("classic");
  // Listens for 1057, which the newer flow's panel sends when it opens and closes. This page must
  // send none.
  Overhear({1057});
  for (const char* button : {"Settings", "LargeCards", "ThreeSuits", "DrawThree"}) Tap(button);
  Scroll(3);
  Tap("SolitaireScoring");
  // The dialog came from the Solitaire row, so it must not be in Spider mode.
  EXPECT_FALSE(UIMgr::Opened<RuleDialog>(eUIClassName::ScoreRuleDialog)->m_bSpiderMode);
  EXPECT_FALSE(IsOpen("CommitOptionDialog"));
  EXPECT_THAT(heard, IsEmpty());

  Relaunch();
  EXPECT_TRUE(Player().isLargerTextCard());
  EXPECT_TRUE(Player().isDrawThreeCard());
  EXPECT_EQ(Player().spiderSuitCount(), 3);
}

TEST_F(SettingsTest, TheShortDialogAsksToRestartOnlyForAnotherDrawCount) {
  Arrive("classic", "{}", [] { Prefs().SetInt("TOTALSOLITAIREWINCOUNT", 3); });
  Flow().StartGame(eGameDealType::Play, 0, 0, GameMgr::kAnyGameNumber, eGameType::Solitaire);
  // DrawThree works as a switch. The first tap differs from the running deal and asks, and Later
  // puts it off. The second returns to the deal's own count, so no question appears. The third
  // differs again, and Restart then deals with 3.
  for (const char* button : {"Settings", "DrawThree", "Later", "DrawThree"}) Tap(button);
  EXPECT_FALSE(IsOpen("CommitOptionDialog"));
  EXPECT_FALSE(Offers("TwoSuits"));
  Tap("DrawThree");
  Tap("Restart");
  EXPECT_FALSE(IsOpen("InGameSettingDialog"));
  EXPECT_EQ(Record().GameDifficulty(), 3);
}

TEST_F(SettingsTest, TheShortDialogKeepsSuitsForLaterAndHandsThePauseToTheBag) {
  Arrive("classic");
  StartSpider();
  Overhear({1057, 1061});
  Tap("Settings");
  Tap("TwoSuits");
  // The choice of 2 waits in the setting, while the suit count of Spider itself stays at 1.
  EXPECT_EQ(Player().settingSuitCount(), 2);
  EXPECT_EQ(Player().spiderSuitCount(), 1);
  Tap("Bag", "InGameSettingDialog");
  WaitFor("InGameBagDialog");
  // False as the settings open, true as they close, and false again as the bag takes their place.
  // No 1061 may come between them.
  EXPECT_THAT(heard, ElementsAre("1057 false", "1057 true", "1057 false"));
}

TEST_F(SettingsTest, TheChooserReturnsUntilALanguageIsKept) {
  Arrive();
  // French is chosen and then taken back, so OK finds no change and no reload happens.
  for (const char* button : {"Settings", "Language", "French", "English", "OK"}) Tap(button);
  EXPECT_TRUE(IsOpen("InGameSettingDialog")) << "back at the current language, OK only closes";

  Tap("Language");
  Scroll(20);
  ChangeLanguageTo("Japanese");
  // Tr is called after the reload, so the text awaited is the Japanese one.
  WaitForText(Tr("LanguageLabel2"), "LanguagesDialog");
  ChangeLanguageTo("English");
  Wait(2);
  EXPECT_FALSE(Shows("Device language"));
  Tap("Close");
  Wait(2);
  EXPECT_FALSE(IsOpen("LanguagesDialog"));
  EXPECT_EQ(Languages().CurrentLanguage(), "English");
}

TEST_F(SettingsTest, ALanguageStoredBeforeTheLaunchIsTheOneItSpeaks) {
  // Written in the callback given to Arrive, so that it's in place before the launch.
  Arrive("modern", "{}", [] { Prefs().SetString("Language", "German"); });
  EXPECT_EQ(Languages().CurrentLanguage(), "German");
  EXPECT_TRUE(Shows("Einstellungen", "BottomPanel"));
}

TEST_F(SettingsTest, ANameIsClippedAsItIsTypedAndMustNotBeBlank) {
  Arrive();
  Open(eUIClassName::NameDialog);
  // An ordinary and an ideographic space, then Enter. Blanks alone are refused: the dialog stays
  // open and offers no OK.
  game().Type(" \u3000\n");
  EXPECT_TRUE(IsOpen("NameDialog"));
  EXPECT_FALSE(Offers("OK"));
  // The two backspaces remove the two blanks. Then abcd takes 4 units and 日本語 6, which fills the
  // limit of 10, so 学 is dropped before Enter confirms.
  game().Type("\b\babcd日本語学\n");
  EXPECT_EQ(Player().name(), "abcd日本語");
}

// Width is counted per character, not per byte: é takes 1 and 一 takes 2, so five of the latter
// fill 10. Cutting stops at the first character that doesn't fit: after abcdefghi, 語 would make
// 11, and the final a is dropped too although it alone would fit. The emoji fits after six letters
// but not after eight.
TEST(NameWidthTest, KeepsWholeCharactersWithinTheLimit) {
  const std::pair<std::string, std::string> cases[] = {
      {"abcdefghijkl", "abcdefghij"}, {"éééééééééééé", "éééééééééé"},
      {"一二三四五六", "一二三四五"}, {"abcdefghi語a", "abcdefghi"},
      {"abcdef😀", "abcdef😀"},         {"abcdefgh😀", "abcdefgh"}};
  for (const auto& [typed, kept] : cases)
    EXPECT_EQ(NameDialog::splitNameByUnicode(typed, 10), kept);
}

}  // namespace
}  // namespace patience
