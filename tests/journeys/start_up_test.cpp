#include "engine/scene/scene.h"
#include "support/game_test.h"

namespace patience {
namespace {

using testing::AnyOf;

class StartUp : public GameTest {
 protected:
  static bool IsInGameScene() { return Scene::Name() == "game"; }

  double SecondsInTheFirstScene() {
    game().Launch();
    WaitUntil(IsInGameScene, "the game scene");
    return Time::RealNow();
  }
};

TEST_F(StartUp, OnlyTheFirstLaunchLingersAndDrawsTheGroup) {
  EXPECT_NEAR(SecondsInTheFirstScene(), 2.0, 0.15);
  Wait(1);
  const auto calls = game().TakeCalls();
  for (const char* method : {"doInitSdk", "cacheStartInterstitial", "startV2"}) {
    EXPECT_EQ(std::ranges::count(calls, method, &lab::NativeCall::method), 1) << method;
  }
  const std::string group = Prefs().GetString("ab_version");
  EXPECT_THAT(group, AnyOf("1.2.8.0", "1.2.8.1"));

  EXPECT_NEAR(SecondsInTheFirstScene(), 0.3, 0.15);
  EXPECT_EQ(Prefs().GetString("ab_version"), group);
}

TEST_F(StartUp, TheGameStartsOnlyWithConsent) {
  for (const bool consent : {false, true}) {
    Install("modern", R"({"answers": {"needConsent": true}})");
    game().Launch();
    Tap(consent ? "Accept" : "Decline");
    Wait(3);
    EXPECT_EQ(IsInGameScene(), consent);
  }
}

TEST_F(StartUp, ReturningAfterMidnightStartsANewDay) {
  Launch();
  Prefs().SetInt("DAYLUCKYSPINCOUNT", 3);
  game().Pause();
  SetClock(DateTime::Now().AddDays(1));
  game().Resume();
  EXPECT_EQ(Prefs().GetString("DAILYTASKDATE"), DateTime::Today().DateText());
  EXPECT_EQ(Prefs().GetInt("DAYLUCKYSPINCOUNT"), 0);
}

}  // namespace
}  // namespace patience
