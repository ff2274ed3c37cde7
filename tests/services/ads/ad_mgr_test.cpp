/*
 * Plays through the ads of a launched game and checks what ADMgr grants, pays and counts. A test
 * writes a host file with Start, whose "ads" word and further members decide which ads there are
 * and which policies hold. It then asks a position for an ad, lets the ad come and go in
 * SitThrough, and looks at the listeners' results, the stored counts or the calls sent to the
 * host. ADMgr and PlayerStorageMgr are reached as shared instances, so counts and cool-downs carry
 * over from step to step and the order of the steps matters.
 */
#include "services/ads/ad_mgr.h"

#include "data/storage/player_storage_mgr.h"
#include "services/ads/ad_break/ad_break_panel.h"
#include "services/ads/banners/fix_banner.h"
#include "services/ads/banners/vo_bbanner_dlg.h"
#include "shell/screens/ui_mgr.h"
#include "support/game_test.h"

namespace patience {
namespace {

using AdType = ADMgr::AdType;
using namespace AdPosition;
using testing::ElementsAre;

struct AdTest : GameTest {
  /// `more` holds further members of the host file.
  void Start(const std::string& ads, const std::string& more = R"("remote": {})") {
    // Doubled braces are literal ones for the formatter. A comma stands before `more`, so it must
    // hold at least one member; that is why the default is an empty "remote" rather than an empty
    // string.
    Install("modern", fmt::format(R"({{"ads": "{}", {}}})", ads, more));
    Launch();
    Wait(3);
    // Twenty wins lie well past the level at which a lost game may show an ad, so the level gate
    // stays open until a test lowers the count.
    PlayerStorageMgr::S().set_totalWinCount(20);
    // Drops what the launch sent to the host, so that a later look finds the test's own calls.
    game().TakeCalls();
  }

  bool RequestVideo(int position) {
    if (!Ads().ShowVideoAD(position, true)) return false;
    // The listener is added after the request was granted, so a refused one leaves nothing behind
    // that a later ad could pay. Each payment becomes one text, such as "26 true 3" for position,
    // paid and type.
    Ads().AddRewardVideoListener(position, [=, this](bool paid, AdType type) {
      results.push_back(fmt::format("{} {} {}", position, paid, static_cast<int>(type)));
    });
    return true;
  }

  /// Lets a full-screen ad come and go, and expects the game to run on.
  void SitThrough(bool closeIt) {
    // The start of the ad has to be awaited first: the game is not yet paused here, and the wait
    // for the end would otherwise succeed before the ad had come.
    WaitUntil([] { return Application::IsPaused(); }, "the ad");
    if (closeIt) Tap("Close");
    WaitUntil([] { return !Application::IsPaused(); }, "the ad's end");
    Wait(0.5f);
    EXPECT_FALSE(IsOpen("ADBreakPanel") || IsOpen("PausePanel") || Ads().m_adIsPresenting);
    EXPECT_EQ(Time::Scale(), 1);
  }

  std::vector<std::string> Calls(std::string_view part) {
    std::vector<std::string> found;
    // Taking the calls empties the record, so those that do not match are gone too. Use it once
    // for each stretch of the test.
    for (const auto& call : game().TakeCalls()) {
      if (call.method.find(part) != std::string::npos) found.push_back(call.method);
    }
    return found;
  }

  static ADMgr& Ads() { return ADMgr::S(); }
  static void PlayAGame() {
    auto& storage = PlayerStorageMgr::S();
    storage.set_totalPlayCount(storage.totalPlayCount() + 1);
  }

  std::vector<std::string> results;
};

TEST_F(AdTest, AWatchedVideoPaysTheLatestListenerOnceAndABrokenOffOneNothing) {
  Start("rewarded");
  // This listener must be displaced by the one for the coin shop; if the video paid it as well,
  // the test would fail here.
  Ads().AddRewardVideoListener(kDailyTask, [](bool, AdType) { ADD_FAILURE(); });
  ASSERT_TRUE(RequestVideo(kCoinShop));
  SitThrough(false);
  // A repeated message of success after the video has paid. A second "26 true 3" would show up in
  // the results below.
  game().SendMessage({"videoDismiss", "1"});
  ASSERT_TRUE(RequestVideo(kMagicWand));
  SitThrough(true);
  EXPECT_THAT(results, ElementsAre("26 true 3", "34 false 3"));
  EXPECT_EQ(PlayerStorageMgr::S().todayWatchVideoCount(), 1);
}

TEST_F(AdTest, WithoutAdsAVideoOfferSaysSo) {
  Start("none");
  EXPECT_FALSE(RequestVideo(kCoinShop));
  WaitFor("CommonDialog");
  Wait(0.5f);  // it fades in
  EXPECT_TRUE(Shows(Tr("video is not available")));
  EXPECT_FALSE(IsOpen("ADBreakPanel"));
}

TEST_F(AdTest, TheGatesKeepLevelCapAndSharedCoolDown) {
  // Both full-screen positions name the policy "x", so an ad at one starts the cool-down of the
  // other. In "2:2" the wait is two games, in "1:60" it is sixty seconds.
  Start("all", R"("remote": {"st_onedaymaxvideo": 2, "cd_full_result": "x", "cd_full_lost": "x",
                             "ad_policy_cd_x": "2:2", "cd_video_wand": "t", "ad_policy_cd_t": "1:60"})");
  bool closed = false;
  ASSERT_TRUE(Ads().ShowInterstitialAD(kResult));
  Ads().AddIntersititialListener(kResult, [&] { closed = true; });
  SitThrough(true);
  EXPECT_TRUE(closed);
  // The ask comes before the game is counted, so the three answers belong to 0, 1 and 2 games
  // since the ad: still cooling down twice, then free.
  for (const AdType expected : {AdType::CoolDownTime, AdType::CoolDownTime, AdType::Interstitial}) {
    EXPECT_EQ(Ads().GetInterstitialADType(kLostGame), expected);
    PlayAGame();
  }

  ASSERT_TRUE(RequestVideo(kMagicWand));
  // The full 60 seconds are reported while the video is still running, so the cool-down counts
  // from the showing and not from the end.
  EXPECT_EQ(Ads().GetCoolDownTime(kMagicWand), 60);
  SitThrough(false);
  EXPECT_FALSE(Ads().AskForAVideo(kMagicWand));
  SetClock(DateTime::Now().AddSeconds(60));
  EXPECT_TRUE(Ads().AskForAVideo(kMagicWand));
  // The cool-down has just been seen to be over, so this refusal can come from the daily cap of 2
  // alone.
  PlayerStorageMgr::S().set_todayWatchVideoCount(2);
  EXPECT_FALSE(Ads().AskForAVideo(kMagicWand));

  PlayerStorageMgr::S().set_totalWinCount(4);  // the lost game's position opens at level 6
  EXPECT_FALSE(Ads().AskForAnInterstitial(kLostGame));
  // The level is one more than the wins: 4 wins mean level 5 and a closed position, 5 wins mean
  // level 6. The video cap is still reached, yet it does not hold back an interstitial.
  PlayerStorageMgr::S().set_totalWinCount(5);
  EXPECT_TRUE(Ads().AskForAnInterstitial(kLostGame));
}

TEST_F(AdTest, AClockSetBackLengthensNoCoolDown) {
  Start("all", R"("remote": {"cd_video_wand": "t", "ad_policy_cd_t": "1:60"})");
  ASSERT_TRUE(RequestVideo(kMagicWand));
  SitThrough(false);
  Wait(10);
  // Plain subtraction of times would now leave about 3600 seconds more than the policy's 60; the
  // remainder must stay within 1 to 60.
  SetClock(DateTime::Now().AddSeconds(-3600));
  const int left = Ads().GetCoolDownTime(kMagicWand);
  EXPECT_GT(left, 0);
  EXPECT_LE(left, 60);
  EXPECT_FALSE(Ads().AskForAVideo(kMagicWand));
  // Waiting for just the reported time must open the gate, although the clock stays an hour
  // behind.
  Wait(float(left));
  EXPECT_TRUE(Ads().AskForAVideo(kMagicWand));
}

TEST_F(AdTest, GamesWithoutAFillMoveThePolicyOnOncePerGame) {
  Start("none");
  std::string cells;
  for (int games = 0; games < 4; ++games) {
    PlayAGame();
    // The index is read before the game's ten asks. "1122" therefore means that the thirty
    // unfilled asks before the last reading moved it a single step, after the second game.
    cells += Ads().GetUsingFullADPolicyIndexInTest(kResult);
    for (int asks = 0; asks < 10; ++asks)
      EXPECT_EQ(Ads().GetInterstitialADType(kResult), AdType::None);
  }
  EXPECT_EQ(cells, "1122");
}

TEST_F(AdTest, AHouseAdThatStandsInForAVideoPaysOnce) {
  Start("all", R"("answers": {"isOrganic": false},
                  "remote": {"ad_policy_fill_video": "[I:1]", "ad_policy_fill_interstitial_only": "[H:0]"})");
  ASSERT_TRUE(RequestVideo(kCoinShop));
  // Closing this ad still pays, unlike a video broken off. The host's dismissal message that
  // follows must not pay again.
  SitThrough(true);
  game().SendMessage({"onInterstitialDismissed", "{}"});
  EXPECT_THAT(results, ElementsAre("26 true 2"));
  EXPECT_EQ(PlayerStorageMgr::S().todayWatchVideoCount(), 1);
}

TEST_F(AdTest, AVideoNeedsItsCachedCountAndAStandInNeedsAnInstallFromACampaign) {
  struct Row {
    const char* answers;
    const char* policy;
    AdType fill;
  };
  const Row rows[] = {
      {R"("cacheCountWithGrades": 1)", "[V:1:2]", AdType::None},
      {R"("cacheCountWithGrades": 2)", "[V:1:2]", AdType::RewardedVideo},
      {R"("isOrganic": true)", "[I:1]", AdType::None},
      {R"("isOrganic": false)", "[I:1]", AdType::Interstitial},
  };
  for (const Row& row : rows) {
    Start("all", fmt::format(R"("answers": {{{}}}, "remote": {{"ad_policy_fill_video": "{}"}})",
                             row.answers, row.policy));
    EXPECT_EQ(Ads().GetVideoADType(kCoinShop), row.fill) << row.answers << " " << row.policy;
  }
}

TEST_F(AdTest, TheReturnShowsASplashOnlyWhenTheHostHasOneOrMayMixInAnInterstitial) {
  struct Row {
    int status;
    bool splashOnly;  // mixInterstitial
    bool thenMixed;   // asked again without it
  };
  // A shown splash starts the position's cool-down, so the second ask after it finds nothing.
  for (const Row row : {Row{1, true, false}, Row{-1, false, true}, Row{0, false, false}}) {
    Start("all", fmt::format(R"("answers": {{"getSplashAdStatus": {}}})", row.status));
    EXPECT_EQ(Ads().ShowSplash(kSplash, true), row.splashOnly) << row.status;
    EXPECT_EQ(Ads().ShowSplash(kSplash, false), row.thenMixed) << row.status;
    // Either way of filling the position goes out as one showSplashAd, and a refused ask sends
    // none.
    EXPECT_EQ(Calls("showSplashAd").size(), row.splashOnly || row.thenMixed ? 1u : 0u);
    WaitUntil([] { return !Application::IsPaused(); }, "the splash's end");
  }
}

TEST_F(AdTest, TheOverlayNeverLeavesTheGameFrozen) {
  Start("none");
  for (int frames = 1; frames < 10; ++frames) {  // one of them is the frame of its lock's end
    ADBreakPanel::Show(0.1f);
    // Hide falls a frame later in each round, so it comes before, at and after the end of the 0.1
    // second lock.
    Wait(frames * lab::Rig::kFrameSeconds);
    UIMgr::current()->After(0, ADBreakPanel::Hide);
    Wait(0.5f);
    // If the overlay outlasts its Hide, a tap must still close it and let time run.
    if (IsOpen("ADBreakPanel")) Tap("AdBreak");
    ASSERT_EQ(Time::Scale(), 1) << frames;
  }
  ADBreakPanel::Show(0.1f);
  Wait(0.5f);
  // Without a Hide the overlay holds time at 0 even after its lock. Back must not open the pause
  // panel on top; the tap is the way out.
  EXPECT_EQ(Time::Scale(), 0);
  game().Back();
  EXPECT_FALSE(IsOpen("PausePanel"));
  Tap("AdBreak");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdTest, BannerPausesNestAndADialogReleasesItsOwn) {
  Start("all");
  Ads().ShowBanner(kBanner);
  Node& canvas = UIMgr::current()->Canvas();
  auto& below = canvas.AddChild().Add<VoBbannerDlg>();
  Wait(0.1f);
  below.ShowBbannerAd(&canvas, kPauseBanner);
  EXPECT_FALSE(WnJni::banner->visible);
  game().TakeCalls();

  for (int i = 0; i < 2; ++i) canvas.AddChild().Add<VoDialog>();
  Wait(0.1f);
  // Two dialogs ask for a pause, but just the outer one reaches the host.
  EXPECT_EQ(Calls("hideBbanner").size(), 1u);
  // Its end gives back the banner that ShowBbannerAd hid, although two other dialogs still stand.
  below.node().Destroy();
  Wait(0.1f);
  EXPECT_TRUE(WnJni::banner->visible);

  // Had the dialog kept its pause, this would be an inner one and hide nothing.
  Ads().ShowBbanner(kPauseBanner, 0, 500, 300, 250);
  game().TakeCalls();
  Ads().PauseBbanner();
  EXPECT_EQ(Calls("hideBbanner").size(), 1u);
}

TEST_F(AdTest, AnElementKeepsClearOfTheBannerByItsAnchorsAndEdge) {
  using Edge = FixBanner::BannerPosition;
  struct Row {
    bool stretched;
    Edge edge;
    float lowerEdge, upperEdge;  // how far each edge moves up, in banner heights
  };
  const Row rows[] = {
      {true, Edge::Bottom, 1, 0},
      {true, Edge::Top, 0, -1},
      {false, Edge::Bottom, 1, 1},
      {false, Edge::Top, 0, 0},
  };
  Start("all");
  const float banner = WnJni::GetAdHeight();
  // With a height of 0 each expected shift would be 0, and the rows would pass without any
  // movement.
  ASSERT_GT(banner, 0);
  for (const Row& row : rows) {
    Node& element = UIMgr::current()->Canvas().AddChild();
    if (row.stretched) element.anchorMax = {1, 1};
    if (row.stretched) element.anchorMin = {0, 0};
    element.sizeDelta = {-40, -60};
    // Taken after the size is set and before FixBanner is added, so the differences below are its
    // work alone. A stretched element gives way with the edge at the banner; the other kind moves
    // as a whole or not at all.
    const Vec2 lower = element.OffsetMin(), upper = element.OffsetMax();
    element.Add<FixBanner>().bannerPosition = row.edge;
    Wait(0.1f);
    EXPECT_FLOAT_EQ(element.OffsetMin().y - lower.y, row.lowerEdge * banner) << row.stretched;
    EXPECT_FLOAT_EQ(element.OffsetMax().y - upper.y, row.upperEdge * banner) << row.stretched;
    EXPECT_EQ(element.OffsetMin().x, lower.x);
  }
}

}  // namespace
}  // namespace patience
