/*
 * Plays through the places where ads meet the game's screens: the banner at the foot, the splash
 * on return, the large ad inside the pause panel, and the interstitial after it. Each test
 * launches the game with a host file, acts as a player would, and then compares the host's ad
 * nodes with the game's layout in pixels, or looks at the native calls the game made. The recorded
 * calls are used up by reading them, so the order of those checks matters. Tests that need other
 * settings install and launch again.
 */
#include "data/storage/player_storage_mgr.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/kit/theme.h"
#include "gameflow/aids/pause_panel.h"
#include "lab/gallery/exhibits.h"
#include "services/bridge/wn_jni.h"
#include "shell/screens/ui_mgr.h"
#include "support/game_test.h"

namespace patience {
namespace {

/// A player who is far enough for every kind of ad, with a host that has them all.
class AllAds : public GameTest {
 protected:
  // The order counts: installing starts from fresh storage, the player's progress is stored into
  // it, and the launch then reads it. A test that installs again without storing a player gets a
  // new one.
  AllAds() {
    Install("modern", R"({"ads": "all"})");
    lab::StoreSeasonedPlayer();
    lab::LaunchQuietly(game());
  }

  /// The host's one banner of any size, in pixels from the bottom left; empty without one.
  static Rect AdArea(std::string_view name = "HostBanner") {
    const Node* strip = Scene::Find(name);
    return strip ? OnScreen(*strip) : Rect{};
  }
  static Rect OnScreen(const Node& node) {
    return Camera::WorldToScreenMap().Bounds(node.WorldRect());
  }

  // The half second after the return gives the splash or the pause panel time to open.
  void LeaveAndReturn() {
    game().Pause();
    Wait(2);
    game().Resume();
    Wait(0.5f);
  }
  // Reading the calls also removes them, so this covers only the time since the last reading.
  // Asking about two methods in a row would lose the second.
  bool HostWasAsked(std::string_view method) {
    return std::ranges::count(game().TakeCalls(), method, &lab::NativeCall::method) > 0;
  }

  // Comparing two opposite corners, each to within a pixel, checks both the place and the size.
  void ExpectTheAdToFillThePausePanelsArea() {
    const auto* panel = UIMgr::Opened<PausePanel>(eUIClassName::PausePanel);
    ASSERT_TRUE(panel);
    const Rect area = OnScreen(panel->BannerArea());
    EXPECT_LT(glm::distance(AdArea().Min(), area.Min()), 1);
    EXPECT_LT(glm::distance(AdArea().Max(), area.Max()), 1);
  }
  static void ExpectOnlyTheBannerAtTheFoot() {
    const Rect banner = AdArea();
    ASSERT_FALSE(banner.IsEmpty());
    EXPECT_NEAR(banner.y, 0, 1);
    for (const lab::SeenText& seen : lab::VisibleTexts()) {
      // The placeholder ad's own text lies inside the banner and would break the rule.
      if (seen.screen == "Host") continue;
      // Text is measured from the top and the banner from the foot. On a screen 1066 high with a
      // banner of 50, text may reach down to 1017, one pixel of tolerance included.
      EXPECT_LE(seen.bottom, Screen::Size().y - banner.height + 1) << seen.text;
    }
  }
};

TEST_F(AllAds, TheTableAndAFullPageKeepClearOfTheBanner) {
  ExpectOnlyTheBannerAtTheFoot();
  UIMgr::current()->OpenUIPanel(eUIClassName::SettingPanel);
  Wait(1);
  ExpectOnlyTheBannerAtTheFoot();
}

TEST_F(AllAds, AReturnShowsTheSplashAndTheNextOneThePausePanelsBigBanner) {
  LeaveAndReturn();
  EXPECT_TRUE(HostWasAsked("showSplashAd"));
  Tap("Close", "Host");
  Wait(0.5f);
  EXPECT_FALSE(Application::IsPaused() || IsOpen("PausePanel"));
  EXPECT_EQ(Time::Scale(), 1);

  // The splash has only just been shown, so this return leads to the pause panel instead.
  LeaveAndReturn();
  EXPECT_TRUE(HostWasAsked("showBbanner"));
  ExpectTheAdToFillThePausePanelsArea();
  Tap("Continue");
  Wait(0.5f);
  ExpectOnlyTheBannerAtTheFoot();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AllAds, ThePlaceKeptForTheBannerIsFilledBeforeTheBannerIsDue) {
  constexpr std::uint32_t kPaperShadeRgb = 0xF1ECDF;
  // Ties the literal to the theme, so that a changed theme colour is reported here and not as a
  // wrong pixel below.
  ASSERT_EQ(theme::kPaperShade, Color::Hex(kPaperShadeRgb));
  Install("modern", R"({"ads": "all"})");
  lab::LaunchQuietly(game());
  Wait(1);
  EXPECT_TRUE(AdArea().IsEmpty()) << "a new player's level is below the banner's";

  const Rect place = AdArea("HostBannerSlot");
  EXPECT_NEAR(place.y, 0, 1);
  EXPECT_NEAR(place.height, WnJni_Android::GetAdHeight(), 1);
  EXPECT_NEAR(place.width, Screen::Size().x, 1);
  EXPECT_TRUE(Shows("Placeholder ad", "Host"));
  for (const lab::SeenText& seen : lab::VisibleTexts()) {
    if (seen.screen == "Host") continue;
    EXPECT_LE(seen.bottom, Screen::Size().y - place.height + 1) << seen.text;
  }
  const Bitmap picture = game().Picture();
  // The point lies 24 pixels from the left edge and halfway up. It is flipped because the
  // rectangle counts from the foot while the picture's rows count from the top.
  const Vec2 inside = lab::Flipped({place.x + 24, place.y + place.height / 2});
  const std::uint32_t pixel = picture.pixels.at(int(inside.y) * picture.width + int(inside.x));
  EXPECT_EQ(pixel, 0xFF000000 | kPaperShadeRgb) << "drawn in paper, not left to the felt";
}

// The shop hides the banner while it is open and reaches down to the screen's foot.
TEST_F(AllAds, APageThatHidesTheBannerIsSeenOverItsPlace) {
  constexpr std::uint32_t kPaperShade = 0xFF000000 | 0xF1ECDF;
  Install("modern", R"({"ads": "all"})");
  lab::LaunchQuietly(game());
  Wait(1);
  const Rect place = AdArea("HostBannerSlot");
  ASSERT_FALSE(place.IsEmpty());
  // Takes a new picture on each call, so the same point can be compared before, during and after
  // the shop.
  const auto pixelInPlace = [&] {
    const Bitmap picture = game().Picture();
    const Vec2 inside = lab::Flipped({place.x + 24, place.y + place.height / 2});
    return picture.pixels.at(int(inside.y) * picture.width + int(inside.x));
  };
  ASSERT_EQ(pixelInPlace(), kPaperShade);

  Tap("BagShop");
  Wait(1);
  ASSERT_TRUE(IsOpen("InGameShopDialog"));
  EXPECT_NE(pixelInPlace(), kPaperShade) << "the shop's foot lies under the banner's picture";
  Tap("Close", "InGameShopDialog");
  Wait(1);
  EXPECT_EQ(pixelInPlace(), kPaperShade);
}

TEST_F(AllAds, TheQuitFormsNativeAdStepsAsideForAVideo) {
  game().Back();
  Wait(0.5f);
  EXPECT_TRUE(HostWasAsked("showNativeAd"));
  ExpectTheAdToFillThePausePanelsArea();

  Tap("WatchVideo");
  // The reward's button marks the end of the video. The native ad must stay away until that button
  // has been tapped.
  WaitUntil([] { return lab::FindButton("Done").has_value(); }, "the video's reward");
  EXPECT_TRUE(AdArea().IsEmpty());
  Tap("Done");
  Wait(0.1f);
  ExpectTheAdToFillThePausePanelsArea();

  Tap("Continue");
  Wait(0.5f);
  ExpectOnlyTheBannerAtTheFoot();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AllAds, AClockSetBackDoesNotLengthenTheWaitBetweenReturnSplashes) {
  // The splash's own cool-down is lifted, so that only the pause flow's wait holds it back.
  Install("modern", R"({"ads": "all", "remote": {"dt_resumeSplash": 60, "dt_resumenative": 1e12,
                                                 "ad_policy_cd_splash": "0:0"}})");
  lab::StoreSeasonedPlayer();
  lab::LaunchQuietly(game());
  LeaveAndReturn();
  ASSERT_TRUE(HostWasAsked("showSplashAd"));
  Tap("Close", "Host");
  Wait(0.5f);
  // Measured as a plain difference, the time since the splash would now be about minus 3600
  // seconds, and the 60 seconds below would not make up for it.
  SetClock(DateTime::Now().AddSeconds(-3600));
  LeaveAndReturn();
  // A clock set back must not end the wait early either.
  EXPECT_FALSE(HostWasAsked("showSplashAd"));
  Tap("Continue", "PausePanel");
  Wait(60);
  LeaveAndReturn();
  EXPECT_TRUE(HostWasAsked("showSplashAd"));
}

TEST_F(AllAds, ContinuingAfterTheVideoShowsNoInterstitial) {
  for (const bool watch : {false, true}) {
    SCOPED_TRACE(watch);
    Install("modern",
            R"({"ads": "all", "remote": {"dt_resumeSplash": 1e12, "dt_resumenative": 0}})");
    lab::StoreSeasonedPlayer();
    lab::LaunchQuietly(game());
    LeaveAndReturn();
    if (watch) {
      Tap("WatchVideo", "PausePanel");
      Tap("Done", "PausePanel");
    }
    // Drops the calls made so far, so that only those caused by Continue are examined.
    game().TakeCalls();
    Tap("Continue", "PausePanel");
    Wait(0.5f);
    EXPECT_EQ(HostWasAsked("showADMobInterstitialOnly"), !watch);
    // The time of the last interstitial is stored only when one was shown, so a watched video
    // leaves it at zero.
    EXPECT_EQ(PlayerStorageMgr::S().lastShowPauseFull().unixSeconds > 0, !watch);
  }
}

}  // namespace
}  // namespace patience
