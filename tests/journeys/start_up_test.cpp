/*
 * Follows the game from launch into its first table, and back from a pause on the next day. Time
 * is measured from each launch to the game scene, which tells a first start from a later one.
 * Installing again gives a test a new beginning, while launching again keeps the stored
 * preferences.
 */
#include "engine/io/localisation.h"
#include "engine/scene/scene.h"
#include "framework/event_system.h"
#include "support/game_test.h"

namespace patience {
namespace {

using testing::AnyOf;

class StartUp : public GameTest {
 protected:
  static bool IsInGameScene() { return Scene::Name() == "game"; }

  // The real clock starts anew with each launch, so its reading on arrival is the time spent
  // before the game scene.
  double SecondsInTheFirstScene() {
    game().Launch();
    WaitUntil(IsInGameScene, "the game scene");
    return Time::RealNow();
  }
};

TEST_F(StartUp, OnlyTheFirstLaunchLingersAndTheServicesStartOnceARun) {
  Install("");
  EXPECT_NEAR(SecondsInTheFirstScene(), 2.0, 0.05);
  Wait(1);
  // A restart within the run goes through the start again; the calls are taken after it, so a
  // service started twice would be counted twice.
  Halvo::Send(Halvo::eGameMessage::RestartGame);
  Wait(3);
  EXPECT_TRUE(IsOpen("SpiderGamePanel"));
  const auto calls = game().TakeCalls();
  for (const char* method : {"doInitSdk", "cacheStartInterstitial", "startV2"}) {
    EXPECT_EQ(std::ranges::count(calls, method, &lab::NativeCall::method), 1) << method;
  }
  const std::string group = Prefs().GetString("ab_version");
  EXPECT_THAT(group, AnyOf("1.2.8.0", "1.2.8.1"));

  EXPECT_NEAR(SecondsInTheFirstScene(), 0.3, 0.05);
  EXPECT_EQ(Prefs().GetString("ab_version"), group);
}

TEST_F(StartUp, RefusedConsentStopsOnlyThisLaunch) {
  for (const bool consent : {false, true}) {
    Install("modern", R"({"answers": {"needConsent": true}})");
    game().Launch();
    Tap(consent ? "Accept" : "Decline");
    Wait(10);
    EXPECT_EQ(IsInGameScene(), consent);
    // A refused launch does not count as the first, so the next one lingers for the full two
    // seconds.
    EXPECT_NEAR(SecondsInTheFirstScene(), consent ? 0.3 : 2.0, 0.05);
  }
}

TEST_F(StartUp, DamagedProgressIsReportedInThePlayersLanguageAndPlayGoesOn) {
  const TempFolder data;
  // Plain text in place of the database makes the stored progress unreadable from the start.
  data.Write("preferences.db", std::string(4096, 'x'));
  Install("modern", "{}", {"--data-dir", data.Path().string()});
  Launch();
  const auto texts = lab::VisibleTexts();
  const auto notice = std::ranges::find(texts, "Host", &lab::SeenText::screen);
  ASSERT_NE(notice, texts.end());
  EXPECT_THAT(notice->text, testing::HasSubstr("damaged"));
  EXPECT_TRUE(Languages().Find(notice->text)) << "the sentence is no term";
  Tap("Close", "Host");
  EXPECT_TRUE(IsOpen("SpiderGamePanel"));
  Install();  // lets go of the folder
}

TEST_F(StartUp, ReturningAfterMidnightStartsANewDay) {
  Launch();
  Prefs().SetInt("DAYLUCKYSPINCOUNT", 3);
  game().Pause();
  // The date changes while the game is paused, so the return alone has to notice it and clear the
  // day's counts.
  SetClock(DateTime::Now().AddDays(1));
  game().Resume();
  EXPECT_EQ(Prefs().GetString("DAILYTASKDATE"), DateTime::Today().DateText());
  EXPECT_EQ(Prefs().GetInt("DAYLUCKYSPINCOUNT"), 0);
}

}  // namespace
}  // namespace patience
