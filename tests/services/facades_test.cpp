/*
 * Checks both directions of the bridge to the host and the crash reporting that uses it. Incoming
 * messages go through LxVeltaMessenger::Receive, which parses the payload and raises events on the
 * facades and on itself; outgoing ones are recorded as text and read with TakeCalls. Host and
 * Remote set what the host answers and which remote values hold, so they come before the call that
 * reads them. The crash tests throw inside a component's callback or hand a log to HandleLog, then
 * look at the report and at whether the game is quitting.
 */
#include <nlohmann/json.hpp>

#include "services/ads/facades/ts_ad.h"
#include "services/ads/facades/ts_cb.h"
#include "services/analytics/crash_reporter.h"
#include "services/analytics/sdk_adjust.h"
#include "services/analytics/vo_adjust.h"
#include "services/analytics/vo_sta_record.h"
#include "services/bridge/lx_velta_messenger.h"
#include "shell/utils.h"
#include "support/hosted_test.h"

namespace patience {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Receiver = LxVeltaMessenger;

class Facades : public HostedTest {};

TEST_F(Facades, AnAdMessageReachesTheFacadeBeforeTheReceiversEvent) {
  std::vector<std::string> heard;
  // Registered before the facade's listener, so the order found below comes from the dispatch and
  // not from the order of registration.
  Receiver::eventInterstitialDismissed->Add(&canvas, [&] { heard.push_back("receiver"); });
  TsAd::eventDismiss->Add(&canvas, [&](TsAd::AdType type, TsAd::Text token, TsAd::Text platform) {
    heard.push_back(
        Format("{0} {1} {2}", int(type), token.value_or("null"), platform.value_or("null")));
  });
  // An empty token stays an empty text, hence the two blanks in "8  null", while the missing
  // platform arrives as no value. The splash message is passed on even though its payload cannot
  // be read, with both values absent.
  Receiver::Receive("onInterstitialDismissed", R"({"token":""})");
  Receiver::Receive("onSplashAdDidDismissed", "not json");
  EXPECT_THAT(heard, ElementsAre("8  null", "receiver", "64 null null"));
}

TEST_F(Facades, PayloadsAreReadAndMalformedOnesDropped) {
  std::vector<int> heard;
  // Keeps the first argument and ignores the rest, so one listener fits events of different
  // signatures.
  const auto hear = [&](auto value, auto...) { heard.push_back(static_cast<int>(value)); };
  Receiver::eventRewardedVideoResult->Add(&canvas, hear);
  Receiver::eventTapjoyAddCurrency->Add(&canvas, hear);
  TsCB::eventReadyMore->Add(&canvas, hear);
  // "1" is heard as 1 and "2" as 0, while "x" raises no event.
  for (const char* payload : {"1", "2", "x"}) Receiver::Receive("videoDismiss", payload);
  // "5x" is dropped whole; it must not count as 5.
  for (const char* payload : {"50", "5x"}) Receiver::Receive("addTapjoyCurrency", payload);
  // The first lacks a size and the second is malformed, so just the third is heard, as 4.
  for (const char* payload : {"{}", "{4]", R"({"size":4})"})
    Receiver::Receive("moreDidRefresh", payload);
  EXPECT_THAT(heard, ElementsAre(1, 0, 50, 4));

  Receiver::Receive("onDataDidChange", R"({"key":"attribution","data":{"click_label":"x"}})");
  EXPECT_EQ(SDKAdjust::sAttr->value().clickLabel, "x");
}

TEST_F(Facades, ArgumentsGoOutInTheHostsOrder) {
  // The last two arguments change places on the way out: no value and 2 arrive as "2, null". In
  // the same way the place moves up behind the token in showBbanner.
  WnJni::ShowAD(false, true, std::nullopt, 2);
  TsAd::ShowBbanner("token", 1, 2, 3, 4, "place", true);
  VoStaRecord::ReportEvent(2010, "spider", "1");
  EXPECT_THAT(TakeCalls(), ElementsAre("showAD(false, true, 2, null)",
                                       "showBbanner(token, place, 1, 2, 3, 4, true)",
                                       R"(onEvent(2010, -1, {"spider":"1"}))"));
  // ShowAD has left the flag alone; showing a splash is what marks the pause as the app's own.
  EXPECT_FALSE(WnJni::IsPausedByApp());
  TsAd::ShowSplashAd("token");
  EXPECT_TRUE(WnJni::IsPausedByApp());
}

TEST_F(Facades, ASafeAreaBottomFromTheHostCountsAsANotchAndShortensTheSafeArea) {
  for (const int bottom : {0, 30}) {
    Host(fmt::format(R"({{"answers": {{"getSafeAreaBottom": {}}}}})", bottom));
    const float scale = Utils::GetCanvasScaleY();
    const Rect safe = WnJni::GetSafetyArea(false);
    EXPECT_EQ(WnJni::IsIphoneX(), bottom != 0);
    // The host gives its inset in screen pixels, while the area is in canvas units, so the inset
    // is taken off before dividing by the scale. With 0 the height is the full screen's.
    EXPECT_FLOAT_EQ(safe.height, (Screen::Height() - bottom) / scale) << bottom;
    EXPECT_FLOAT_EQ(safe.y, 0);
    EXPECT_EQ(WnJni::GetSafetyArea(true), safe);
  }
}

TEST_F(Facades, MilestonesAreReportedOnce) {
  // Level 4 is no milestone and adds no call; the three calls below stem from level 5.
  VoStaRecord::OnEventLevelPassed(4);
  VoStaRecord::OnEventLevelPassed(5);
  EXPECT_THAT(TakeCalls(), ElementsAre("logEvent(level5, )", "analyticsLogEvent(level5, )",
                                       "adjustTrackEvent(lvl005)"));
  Host(R"({"answers": {"getAppOpenDays": 14}})");
  VoStaRecord::OnEventAppOpen();
  VoStaRecord::OnEventAppOpen();
  // Opening may send other calls as well, so this counts just the one for day 14, which the second
  // opening must not repeat.
  EXPECT_THAT(TakeCalls(), Contains("adjustTrackEvent(day014)").Times(1));
}

TEST_F(Facades, AttributionTracksWhatHasAToken) {
  Host(R"({"remote": {"adjust_play_hwin": "wand01", "adjust_full_present": "full01"},
           "answers": {"adjustGetAttrNetwork": "INSTAGRAM ads"}})");
  VoAdjust::Launch();
  // A repeated launch is not tracked again: a single launch event is expected below.
  VoAdjust::Launch();
  VoAdjust::FinishGame(true, false);
  VoAdjust::FinishGame(true, true);
  // This event comes from the host's message, through the receiver, without a direct call to
  // VoAdjust.
  Receiver::Receive("onInterstitialShown", "");
  VoStaRecord::OnEventAdPresent(TsSta::AdType::Banner);
  EXPECT_THAT(TakeCalls(), ElementsAre(R"(adjustTrackEventCallback(launch, {"ab_version":""}))",
                                       "adjustTrackEvent(wand01)", "adjustTrackEvent(full01)",
                                       "adjustGetAttrNetwork()", "adjustTrackEvent(adbann)"));
}

TEST_F(Facades, MoreGamesAreListedTrackedAndOpened) {
  // The list is JSON inside a JSON text, hence the escaped quotes. Its null entry is skipped,
  // which leaves two items.
  Host(R"({"answers": {"hasMore": true, "getMoreGames":
      "[{\"adjust_tracker\":\"t\",\"store_url\":\"https://a.example\"}, null, {\"name\":\"B\"}]"}})");
  const auto items = TsCB::GetMoreGames();
  ASSERT_EQ(items.size(), 2u);
  TakeCalls();
  // Item "B" has no tracker, so presenting it sends nothing.
  TsCB::OnMoreGameItemDidPresent(items[1]);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  // A click goes three ways: to the tracker, to the host and to the store page in the browser. The
  // first two are compared by their beginnings because what follows is not fixed here.
  TsCB::OnMoreGameItemDidClick(items[0]);
  EXPECT_THAT(
      TakeCalls(),
      ElementsAre("getAppID()", StartsWith("adjustTrackUrl(https://clicks.invalid/{tracker}?"),
                  StartsWith(R"(onMoreItemDidClick({"package":null,)")));
  EXPECT_THAT(desktop.requests, ElementsAre("open https://a.example"));
}

class Crashes : public HostedTest {
 protected:
  CrashReporter& reporter = canvas.Add<CrashReporter>();
};

TEST_F(Crashes, AnExceptionIsReportedOnceAndEndsTheGame) {
  // Both exceptions reach the console, but just the first is reported.
  for (int i = 0; i < 2; ++i) reporter.After(0, [] { throw std::runtime_error("boom"); });
  Wait(0.7f);
  EXPECT_EQ(TakeExceptions().size(), 2u);
  EXPECT_THAT(
      TakeCalls(),
      Contains(StartsWith(R"(onEvent(1000, -1, {"msg":"std::runtime_error: boom","trace":")"))
          .Times(1));
  // Quitting is delayed: at 0.7 seconds the game still runs, at 0.9 it is on its way out.
  EXPECT_FALSE(Application::IsQuitting());
  Wait(0.2f);
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Crashes, RemoteFiltersIgnoreDiscardAndShorten) {
  // The comma after "noisy" leaves an empty entry in the list. It must match nothing, or the last
  // report of this test would be discarded too.
  Remote(R"("CrashExceptionIgnores": "mild", "CrashDiscards": "noisy,", "CrashLines": 2)");
  // Three logs that must not end the game: one ignored by its message, one by the default filter
  // on its trace, and one that is an error but no exception.
  reporter.HandleLog("mild trouble", "a", LogType::Exception);
  reporter.HandleLog("bad", "nlohmann::parse", LogType::Exception);
  reporter.HandleLog("bad", "a", LogType::Error);
  Wait(1);
  EXPECT_FALSE(Application::IsQuitting());
  // A discarded crash still ends the game, but without a report.
  reporter.HandleLog("bad", "noisy()", LogType::Exception);
  Wait(1);
  EXPECT_TRUE(Application::IsQuitting());
  EXPECT_THAT(TakeCalls(), Contains(StartsWith("onEvent")).Times(0));
  // The discarded crash has not used up the one report. The empty message is left out, and
  // "CrashLines" of 2 cuts the trace after "b".
  reporter.HandleLog("", "a\nb\nc", LogType::Exception);
  EXPECT_THAT(TakeCalls(), Contains(R"(onEvent(1000, -1, {"trace":"a\nb"}))"));
}

// The reader's function templates are named with their return type first, as in "void
// nlohmann::...::from_json<...>(...)"; a prefix of the trace must see past it.
TEST_F(Crashes, TheJsonReadersOwnExceptionsAreIgnoredByDefaultAndMayBeDiscarded) {
  std::vector<std::string> firstFrames;
  Console::eventMessage->Add(&canvas,
                             [&](const std::string&, const std::string& trace, LogType type) {
                               // Keeps what stands before the first blank, which for these two
                               // traces is the return type and not the function's name.
                               if (type == LogType::Exception)
                                 firstFrames.push_back(trace.substr(0, trace.find(' ')));
                             });
  const auto readBadly = [&] {
    int number = 0;
    nlohmann::ordered_json parsed;
    // Reading a text as a number and parsing an unfinished object make the reader throw from two
    // different functions.
    reporter.After(0, [&] { number = nlohmann::ordered_json("text").get<int>(); });
    reporter.After(0, [&] { parsed = nlohmann::ordered_json::parse("{"); });
    Wait(1);
  };
  readBadly();
  EXPECT_THAT(firstFrames, ElementsAre("void", "bool"));
  EXPECT_THAT(TakeExceptions(), ElementsAre(StartsWith("nlohmann::"), StartsWith("nlohmann::")));
  EXPECT_FALSE(Application::IsQuitting());

  // Setting "CrashIgnores" replaces the default that let these exceptions pass, so that the
  // discard comes into play: the game ends and nothing is reported.
  Remote(R"("CrashIgnores": "none", "CrashDiscards": "nlohmann::")");
  readBadly();
  EXPECT_EQ(TakeExceptions().size(), 2u);
  EXPECT_TRUE(Application::IsQuitting());
  EXPECT_THAT(TakeCalls(), Contains(StartsWith("onEvent")).Times(0));
}

// As most places that throw are, it is known only to its own file.
[[gnu::noinline]] void LoseTheDeal() { throw std::logic_error("lost"); }
constexpr std::string_view kThrower = "patience::(anonymous namespace)::LoseTheDeal()";

TEST_F(Crashes, ATraceBeginsWithTheNameOfTheGamesFunctionThatThrew) {
  reporter.After(0, LoseTheDeal);
  Wait(0.5f);
  EXPECT_THAT(TakeExceptions(), ElementsAre("std::logic_error: lost"));
  EXPECT_THAT(
      TakeCalls(),
      Contains(StartsWith(fmt::format(
          R"(onEvent(1000, -1, {{"msg":"std::logic_error: lost","trace":"{} +)", kThrower))));
}

TEST_F(Crashes, ADiscardMatchesTheGamesOwnFunctions) {
  // The entry is compared with the name as the trace prints it, with the anonymous namespace and
  // the parentheses. Entries are split at commas, so a name that contains one would not fit in
  // here.
  Remote(fmt::format(R"("CrashDiscards": "nlohmann::,{}")", kThrower));
  reporter.After(0, LoseTheDeal);
  Wait(1);
  EXPECT_THAT(TakeExceptions(), ElementsAre("std::logic_error: lost"));
  EXPECT_TRUE(Application::IsQuitting());
  EXPECT_THAT(TakeCalls(), Contains(StartsWith("onEvent")).Times(0));
}

}  // namespace
}  // namespace patience
