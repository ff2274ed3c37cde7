/*
 * Works the dialogs through their buttons and checks what the player sees, the coins and the calls
 * that reach the host. A test arrives in the game with a flow and host file of its choice, opens a
 * dialog, taps buttons by name and compares the outcome. Callbacks leave their names in `heard`,
 * so one comparison checks which of them ran, how often and in what order.
 */
#include "engine/ui/text.h"
#include "lab/look.h"
#include "lab/spider_play.h"
#include "services/bridge/lx_velta_messenger.h"
#include "tasks/developer/test_dialog.h"
#include "tasks/developer/test_interstitial.h"
#include "tasks/dialogs/common_dialog.h"
#include "tasks/dialogs/text_dialog.h"
#include "tasks/sharing/more_game_cell.h"
#include "tasks/sharing/ui_fb_messenger_invite_dialog.h"
#include "tasks/sharing/vo_share.h"
#include "tasks/tasks_test.h"

namespace patience {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class DialogsTest : public TasksTest {
 protected:
  // The name is copied into the action, but `heard` is reached through the fixture, so the action
  // must not outlive the test.
  Action Note(std::string what) {
    return [=, this] { heard.push_back(what); };
  }
  void ShowMessage(std::string_view content, int coins) {
    UIMgr::current()
        ->OpenUIDialog<CommonDialog>(eUIClassName::CommonDialog)
        ->SetData(content, Note("done"), coins, true, false);
    Wait(0.5f);
  }
  // Twenty backspaces clear the old text first. A field with more than twenty characters would
  // keep its beginning.
  void Retype(std::string_view field, const std::string& text) {
    Tap(field);
    game().Type(std::string(20, '\b') + text);
  }
};

// With 0 coins the message has a Close button, which leaves the callback unheard. With 30 coins
// and an empty text the dialog fills in its own words and offers no Close. The dialog shows the
// amount without adding it, so the balance has to stay as it was.
TEST_F(DialogsTest, AMessageCallsBackOnlyFromDoneAndARewardCannotBeClosed) {
  Arrive();
  ShowMessage("Not a term", 0);
  EXPECT_TRUE(Shows("Not a term"));
  Tap("Close");
  EXPECT_THAT(heard, IsEmpty());

  const int coins = Coins();
  ShowMessage("", 30);
  for (const char* text : {"Congratulations", "+30", "These coins", "Claim"}) {
    EXPECT_TRUE(Shows(text, "CommonDialog")) << text;
  }
  EXPECT_FALSE(lab::FindButton("Close"));
  Tap("Done");
  EXPECT_FALSE(IsOpen("CommonDialog"));
  EXPECT_THAT(heard, ElementsAre("done"));
  EXPECT_EQ(Coins(), coins) << "the caller pays";
}

// The raw taps go to a remembered place without the waiting that Tap() does, so the second one
// follows the first at once and has to be ignored. The second half replaces a text that is still
// being typed: neither of the old callbacks may be heard, during the wait or after it.
TEST_F(DialogsTest, TheBubbleCompletesItsTextBeforeItGoesOn) {
  Arrive();
  const std::string text(80, 'x');
  TextDialog::ShowText(text, Note("next"), Note("typed"));
  Wait(0.5f);
  const Vec2 bubble = lab::FindButton("Next")->at;
  game().Tap(bubble);
  EXPECT_TRUE(Shows(text));
  game().Tap(bubble);
  EXPECT_THAT(heard, ElementsAre("typed")) << "a double tap skips nothing";
  Tap("Next");
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("typed", "next"));

  TextDialog::ShowText(text, Note("old next"), Note("old typed"));
  Wait(1);
  TextDialog::ShowText("Short", Note("new next"), Note("new typed"));
  Wait(4);
  EXPECT_TRUE(Shows("Short"));
  Tap("Next");
  EXPECT_THAT(heard, ElementsAre("new typed", "new next"));
}

// The bubble shrinks a long text only so far, and the tutorial's words are its longest.
TEST_F(DialogsTest, EveryTutorialTextFitsTheBubbleInEveryLanguage) {
  Arrive();
  for (const std::string& language : Languages().Languages()) {
    Languages().SetLanguage(language);
    // Steps are counted up until a term is missing, so a term added at the end is covered without
    // a change here. A gap in the numbers would end the check early.
    for (int step = 1; Languages().Find(fmt::format("SolitaireGuide{}", step)); ++step) {
      const std::string term = fmt::format("SolitaireGuide{}", step);
      TextDialog::ShowText(Tr(term), nullptr, nullptr);
      Wait(0.5f);
      Tap("Next");  // shows the whole text at once
      bool seen = false;
      for (const lab::SeenText& text : lab::VisibleTexts()) {
        if (text.screen != "TextDialog") continue;
        seen = true;
        EXPECT_FALSE(text.component->Overflows()) << language << " " << term << ": " << text.text;
      }
      // Without this, a step whose bubble never appeared would pass, since the loop above would
      // have checked nothing.
      EXPECT_TRUE(seen) << language << " " << term;
    }
  }
}

// The remote value is 0, yet five stars still lead to the store, while four do not. The second tap
// in each round tries to change the verdict and must have no effect.
TEST_F(DialogsTest, OnlyTheFirstStarCountsAndItsChanceDecidesOnTheStore) {
  Arrive("modern", R"({"answers": {"isOrganic": false}, "remote": {"69_RateInStoreProb": 0}})");
  for (const auto& [first, second, toStore] :
       {std::tuple{"Star5", "Star1", true}, {"Star4", "Star5", false}}) {
    Open(eUIClassName::RateDialog);
    EXPECT_FALSE(lab::FindButton("Done"));
    Tap(first);
    Tap(second);
    EXPECT_EQ(Shows("Go to Store"), toStore);
    Tap("Done");
    // The bool is compared as a count: one call when the store is due, none otherwise.
    EXPECT_EQ(CallsOf({"gotoRateApp"}).size(), toStore);
  }
  EXPECT_EQ(Player().showRatePanelCount(), 2);
}

// The first case meets all the conditions, on the day after the first one and with ten wins. Each
// of the others breaks a single one: the same day, nine wins, or coming from the result. In those
// no dialog opens and the share goes straight to the host, unpaid.
TEST_F(DialogsTest, AShareIsPaidFromTheSecondDayAndTheTenthWin) {
  const struct {
    const char* firstDay;
    int wins;
    bool fromResult, paid;
  } cases[] = {{"2025-01-14", 10, false, true},
               {"2025-01-15", 10, false, false},
               {"2025-01-14", 9, false, false},
               {"2025-01-14", 10, true, false}};
  for (const auto& c : cases) {
    Arrive("modern", "{}", [&] {
      SetClock({2025, 1, 15, 12});
      Prefs().SetInt("FIRSTOPENAPP", 0);
      Prefs().SetString("FIRSTPLAYDATE", c.firstDay);
      Prefs().SetInt("TOTALWINCOUNT", c.wins);
    });
    const int coins = Coins();
    UIFBMessengerInviteDialog::Show(UIMgr::current()->Canvas(), c.fromResult);
    ASSERT_EQ(IsOpen("FBMessengerInviteDialog"), c.paid);
    if (c.paid) Tap("Share");
    Wait(2);
    // By now the share has been answered, so the gain must stay at 50 and not become 100.
    game().SendMessage({"onVeltaShareResult", "true"});  // a stray second answer
    EXPECT_THAT(CallsOf({"shareViaOS"}), ElementsAre(HasSubstr("Come and join me")));
    EXPECT_EQ(Coins() - coins, c.paid ? 50 : 0);
    // The day is stored for a share outside the result, paid or not.
    EXPECT_EQ(Player().lastMessengerShareDay(), c.fromResult ? "" : "2025-01-15");
    EXPECT_FALSE(IsOpen("FBMessengerInviteDialog"));
    EXPECT_FALSE(IsOpen("PausePanel"));
  }
}

// The failure is raised by hand, ahead of the host's own answer. The two seconds give that late
// answer time to arrive, and it must not pay either. The dialog stays open, so the second share
// can earn the 50 coins.
TEST_F(DialogsTest, AShareThatFailsPaysNothingAndCanBeTriedAgain) {
  Arrive();
  const int coins = Coins();
  Open(eUIClassName::FBMessengerInviteDialog);
  const Vec2 share = lab::FindButton("Share")->at;
  game().Press(share);
  game().Release(share);
  VoShare::eventMessengerShare->Raise(false);  // before the host can answer
  Wait(2);
  EXPECT_EQ(Coins(), coins);
  Tap("Share");
  WaitUntilClosed("FBMessengerInviteDialog");
  EXPECT_EQ(Coins(), coins + 50);
}

// The name holds characters that would break the link: a bare & would start a new field, so it
// becomes %26. The plus becomes %2B, and é becomes %C3%A9, its two bytes in UTF-8. Line breaks in
// the body become %0A.
TEST_F(DialogsTest, TheFeedbackMailEncodesWhatTheHostAnswers) {
  Arrive("modern", R"({"remote": {"support_address": "help@example.org"},
                       "answers": {"getBundleDisplayName": "Tea & Cards+é"}})");
  VoShare::Feedback2Mail();
  EXPECT_THAT(
      CallsOf({"openURL"}),
      ElementsAre(AllOf(StartsWith("openURL mailto:help@example.org?subject=Feedback%20on%20"
                                   "Tea%20%26%20Cards%2B%C3%A9%201.0.0&body=Please%20"),
                        HasSubstr("here.%0A%0A"))));
}

// Two games name no icon and the third names one that cannot be loaded; all three still need a
// cell. The second cell lies 300 to the right of the first, and the third starts a new row below
// the first. The tap has to report the entry of game C to the host.
TEST_F(DialogsTest, MoreGamesComeTwoToARowAndWorkWithoutTheirIcons) {
  Arrive("classic", R"({"answers": {"hasMore": true, "getMoreGames":
      "[{\"name\": \"A\"}, {\"name\": \"B\"}, {\"name\": \"C\", \"c_native_img_url\": \"/none\"}]"}})");
  const Node* panel = UIMgr::current()->OpenUIPanel(eUIClassName::MoreGamePanel);
  Wait(2);
  std::vector<Vec2> places;
  for (const auto* cell : panel->GetAllInChildren<MoreGameCell>()) {
    places.push_back(lab::PointOf(cell->node()));
  }
  ASSERT_EQ(places.size(), 3u);
  EXPECT_NEAR(places[1].x - places[0].x, 300, 0.1);
  EXPECT_EQ(places[1].y, places[0].y);
  EXPECT_EQ(places[2].x, places[0].x);
  EXPECT_GT(places[2].y, places[0].y);
  Tap("Free");
  EXPECT_THAT(CallsOf({"onMoreItemDidClick"}), ElementsAre(HasSubstr(R"("name":"C")")));
}

// A saved game must exist beforehand, or the test could not show that the numbered deal takes
// precedence over it. Zero, a negative number and a word are refused, which shows in the dialog
// staying open.
TEST_F(DialogsTest, TheTestPanelStartsTheNumberedDealInPlaceOfTheSavedGame) {
  Arrive();
  lab::PlaySpider(game(), 1);
  Wait(1);
  ASSERT_TRUE(Prefs().HasKey("SaveSpider"));
  Open(eUIClassName::TestDialog);
  for (const char* refused : {"0", "-4", "seven"}) {
    Retype("GameNumber", refused);
    Tap("StartGame");
    ASSERT_TRUE(IsOpen("TestDialog")) << refused;
  }
  Retype("GameNumber", "4711");
  Tap("StartGame");
  Wait(3);
  EXPECT_THAT(Record().GameInfo(), HasSubstr("4711"));
}

// The suffix decides: "45fps" sets the frame rate and leaves the experience at 10, while a plain
// "25" sets the experience. AddCoin then gives 25 coins in the reopened dialog, with no amount
// typed again.
TEST_F(DialogsTest, TheTestPanelsAmountIsARateExperienceOrCoins) {
  Arrive();
  const int coins = Coins();
  Open(eUIClassName::TestDialog);
  Retype("Amount", "45fps");
  Tap("Confirm");
  EXPECT_EQ(Application::TargetFrameRate(), 45);
  EXPECT_EQ(TestDialog::kTestExp(), 10);
  Retype("Amount", "25");
  Tap("Confirm");
  EXPECT_EQ(TestDialog::kTestExp(), 25);
  Open(eUIClassName::TestDialog);
  Tap("AddCoin");
  EXPECT_EQ(Coins(), coins + 25);
}

// The token is set before any time passes, so the ad can show it. Closing must hand the same token
// to the subscribers, once, and take the ad off the screen.
TEST_F(DialogsTest, TheImitatedAdReportsItsDismissalAsTheHostWould) {
  Arrive();
  const auto listening = LxVeltaMessenger::eventInterstitialDismissed->Subscribe(
      [&](const std::string& token) { heard.push_back(token); });
  Instantiate(BuildTestInterstitial, UIMgr::current()->Canvas()).Require<TestInterstitial>().token =
      "abc";
  Wait(0.5f);
  EXPECT_TRUE(Shows("Token: abc"));
  Tap("Close");
  EXPECT_THAT(heard, ElementsAre("abc"));
  EXPECT_FALSE(Shows("Token"));
}

}  // namespace
}  // namespace patience
