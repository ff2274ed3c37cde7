// A new player's first games in the older flow, led by the guide.

#include "gameflow/flow_test.h"
#include "lab/solitaire_play.h"
#include "lab/spider_play.h"

namespace patience {
namespace {

// Offers two ways to play. Follow takes the guide's steps one by one and checks the stored step
// after each tap, while PlayOn blindly taps whatever is open, for tests that only care about
// getting somewhere.
class Onboarding : public FlowTest {
 protected:
  /// Waits for the guide to point at a button, which must be the only one in reach, and taps it.
  void Follow(std::string_view button, int nextStep) {
    // A failed ASSERT ends this helper, not the test that called it, so one missed step can bring
    // further failures after it.
    WaitUntil([&] { return IsOpen("GuideDialog") && lab::FindButton(button); }, button);
    Wait(0.6f);
    ASSERT_EQ(lab::ReachableButtons().size(), 1) << button;
    ASSERT_TRUE(game().TapButton(button));
    ASSERT_EQ(Prefs().GetInt("GUIDESTEP"), nextStep) << button;
  }

  void WinSpiderUpToTheResult() {
    Tap("Spider");
    Wait(0.5f);
    if (IsOpen("StartDialog")) Tap("Play", "StartDialog");
    lab::WinSpider(game());
    TapOnTo("ResultDialog");
  }

  /// Taps Done, and turns down a bonus box.
  void LeaveTheResult() {
    Tap("Done", "ResultDialog");
    Wait(1);
    if (IsOpen("ResultRewardDialog")) Tap("Close", "ResultRewardDialog");
    WaitUntilClosed("ResultDialog");
  }

  bool TapFirstOf(std::initializer_list<const char*> buttons) {
    // Stops at the first button that can be tapped, so the order of the names is their priority
    // and at most one is tapped.
    return std::ranges::any_of(buttons,
                               [this](const char* name) { return game().TapButton(name); });
  }

  /// Taps through the rewards that come before the guide.
  void WaitForTheGuide() {
    // Gives up quietly after 30 rounds; it is the Follow after it that then reports the missing
    // guide.
    for (int second = 0; second < 30 && !IsOpen("GuideDialog"); ++second) {
      TapFirstOf({"Claim", "Continue", "Done"});
      game().WaitUntil([] { return IsOpen("GuideDialog"); }, 1);
    }
  }

  /// One second of a player who follows the guide, closes all else, and wins every game at once.
  void PlayOn() {
    // The order of the cases matters: an open guide comes before everything else, and an Undo
    // button is the sign that a game is on.
    if (IsOpen("GuideDialog")) {
      for (const auto& target : lab::ReachableButtons()) game().Tap(target.at);
    } else if (IsOpen("StartDialog")) {
      game().TapButton("Play");
    } else if (lab::FindButton("Undo")) {
      Wait(4);
      Flow().EndGame(true);
    } else {
      TapFirstOf({"Spider", "Claim", "Continue", "Done", "Close", "Skip", "Play"});
    }
    Wait(1);
  }
};

TEST_F(Onboarding, LeadsThroughTheFirstFiveWins) {
  Install("classic");
  Launch();
  Wait(1);
  EXPECT_FALSE(lab::FindButton("Close"));
  WinSpiderUpToTheResult();
  Follow("Done", 101);
  Follow("Play", 101);
  EXPECT_EQ(Prefs().GetString("ADGUIDELIST"), "0");

  WinSpiderUpToTheResult();
  Follow("FreeCoins", 101);
  LeaveTheResult();
  WaitForTheGuide();
  Follow("Play", 102);

  WinSpiderUpToTheResult();
  LeaveTheResult();
  WaitForTheGuide();
  Follow("StarBox", 103);
  Tap("Claim");
  Follow("Bag", 104);
  Follow("Background1", 105);
  Follow("Close", 106);
  Follow("Play", 107);

  WinSpiderUpToTheResult();
  LeaveTheResult();
  WaitForTheGuide();
  Follow("Shop", 108);
  Follow("Buy", 109);
  Follow("Close", 110);
  Follow("Play", 111);

  WinSpiderUpToTheResult();
  LeaveTheResult();
  WaitForTheGuide();
  // The step goes from 111 to 113 because 112 is already reached when the guide points at the
  // shop, without a tap checked by Follow.
  Follow("Shop", 113);
  Follow("Buy", 114);
  WaitForTheGuide();
  Follow("Close", 115);
  lab::ClosePrompts(game());
  EXPECT_TRUE(lab::FindButton("Play"));
  EXPECT_TRUE(lab::FindButton("Settings"));
}

TEST_F(Onboarding, BeginsWithTheSolitaireTutorialToo) {
  Install("classic", R"({"ads": "none"})");
  Launch();
  Tap("Solitaire");
  WaitFor("TextDialog");
  // Tries AutoFinish every second and otherwise taps where the tutorial's finger points, for 90
  // rounds at most.
  for (int second = 0; second < 90 && !game().TapButton("AutoFinish"); ++second) {
    if (const Node* finger = Scene::Find("Fingertip")) game().Tap(lab::PointOf(*finger));
    Wait(1);
  }
  TapOnTo("ResultDialog");
  Follow("Done", 101);
  Follow("Play", 101);

  Tap("Solitaire");
  Wait(4);
  ASSERT_TRUE(lab::WinSolitaire(game()));
  TapOnTo("ResultDialog");
  Follow("FreeCoins", 101);  // this once it needs no video
  LeaveTheResult();
  WaitForTheGuide();
  Follow("Play", 102);
}

TEST_F(Onboarding, ARelaunchAtAnyStepLeavesTheWayOpen) {
  // Step 111 is left out: the player is sent into a game there, and the next guide to open is at
  // 112.
  for (int step : {0, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 112, 113, 114}) {
    SCOPED_TRACE(step);
    Install("classic");
    Launch();
    const auto playUntil = [this](auto condition) {
      // One round is at least a second of play, so 400 rounds bound the search. The condition is
      // read once more at the end to tell success from running out.
      for (int second = 0; second < 400 && !condition(); ++second) PlayOn();
      return condition();
    };
    ASSERT_TRUE(playUntil([&] { return IsOpen("GuideDialog") && Player().guideStep() == step; }));
    Relaunch();
    ASSERT_TRUE(playUntil([] { return Player().totalWinCount() == 6; }))
        << testing::PrintToString(lab::OpenScreens());
    // Wherever the relaunch fell, six wins later the guide must have come to the same stored end.
    EXPECT_EQ(Prefs().GetInt("GUIDESTEP"), 14);
  }
}

}  // namespace
}  // namespace patience
