/*
 * Holds the table that answers the game's native calls. Four functions list the rows by service,
 * FindMethod merges them into one map by method name, and Call looks a row up, prefers an answer
 * from the host file, logs the call if the row says so, and then runs the row's function or
 * returns its fixed value. ResultOf reads the same rows without a host, so that host_file.cpp can
 * check the type of a given answer.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/io/native_classes.h"
#include "engine/services.h"
#include "host/desktop_host.h"
#include "host/device_record.h"
#include "host/event_log.h"

namespace patience {

using namespace native_classes;
using Kind = PlaceholderAds::Kind;

// A call's arguments. Asking for one that is missing or of another type fails the call.
class DesktopHost::Args {
 public:
  // Keeps a reference, so an Args and its copies are valid only while the caller's vector lives.
  explicit Args(const std::vector<NativeValue>& values) : m_values(values) {}

  // at throws for a missing index and std::get for another type; nothing is converted, so an int
  // passed where Long is read fails too.
  bool Bool(int index) const { return std::get<bool>(m_values.at(index)); }
  int Int(int index) const { return std::get<int>(m_values.at(index)); }
  std::int64_t Long(int index) const { return std::get<std::int64_t>(m_values.at(index)); }
  float Float(int index) const { return std::get<float>(m_values.at(index)); }
  /// "" for null.
  std::string Text(int index) const {
    const NativeValue& value = m_values.at(index);
    return std::holds_alternative<std::monostate>(value) ? "" : std::get<std::string>(value);
  }

 private:
  const std::vector<NativeValue>& m_values;
};

// A row of the table: its last column is a fixed answer, or a function of the host and, if it
// needs them, the arguments.
struct DesktopHost::Method {
  // Leaves run empty, which tells Call to return the fixed value; without one the row accepts the
  // call and returns nothing.
  Method(std::string_view owner, std::string_view methodName, NativeValue fixed = {})
      : className(owner), name(methodName), result(std::move(fixed)) {}

  // Wraps a function of the host alone in one that ignores the arguments. std::invoke lets it take
  // a member pointer such as &DesktopHost::AskConsent as well as a lambda.
  template <std::invocable<DesktopHost&> Fn>
  Method(std::string_view owner, std::string_view methodName, Fn fn)
      : Method(owner, methodName,
               [fn](DesktopHost& host, const Args&) { return std::invoke(fn, host); }) {}

  template <std::invocable<DesktopHost&, const Args&> Fn>
  Method(std::string_view owner, std::string_view methodName, Fn fn) : Method(owner, methodName) {
    using Result = std::invoke_result_t<Fn, DesktopHost&, const Args&>;
    // A void function gives no NativeValue to return, so the comma runs it and then yields an
    // empty one.
    if constexpr (std::is_void_v<Result>) {
      run = [fn](DesktopHost& host, const Args& args) { return fn(host, args), NativeValue(); };
    } else {
      // A sample of the type, such as 0 for getAppOpenDays, lets ResultOf tell what the method
      // returns without running it.
      result = Result{};
      run = fn;
    }
  }

  std::string_view className;
  std::string_view name;
  NativeValue result;  // the fixed answer, or any value of the answer's type
  std::function<NativeValue(DesktopHost&, const Args&)> run;
  bool logged = false;
};

std::vector<DesktopHost::Method> DesktopHost::DeviceMethods() {
  using Host = DesktopHost&;
  return {
      {kDevice, "doInitSdk"},
      {kDevice, "getAppVersion", HostOptions::kVersion},
      {kDevice, "getAppID", "patience"},
      {kDevice, "getBundleDisplayName", kDisplayName},
      {kDevice, "getSafeAreaBottom", 0},
      {kDevice, "getDeviceId", [](Host) { return device_record::DeviceId(); }},
      {kDevice, "getCountryCode",
       [](Host h) { return device_record::CountryOf(h.m_options.locale); }},
      {kDevice, "isTestOn",
       [](Host h, Args a) { return h.m_options.file.switches.contains(a.Text(0)); }},
      // While there is no sibling app, "installed" keeps the game from promoting one.
      {kDevice, "isAppInstalled",
       [](Host h) { return h.m_options.file.addresses.siblingApp.empty(); }},
      {kDevice, "gotoAppStore", [](Host h) { h.Open(h.m_options.file.addresses.siblingApp); }},
      {kDevice, "gotoRateApp", [](Host h) { h.Open(h.m_options.file.addresses.rate); }},
      {kDevice, "showPrivacyPolicy", &DesktopHost::ShowPrivacyStatement},
      {kDevice, "openURL", [](Host h, Args a) { h.Open(a.Text(0)); }},
      {kDevice, "needConsent", false},
      {kDevice, "showConsent", &DesktopHost::AskConsent},
      {kDevice, "doNotificationAuthorization", &DesktopHost::AskNotificationPermission},
      {kDevice, "setNotificationNew",
       [](Host h, Args a) {
         // Argument 2 is a delay in seconds from now: 60 falls due in a minute.
         const Instant due = Time::Wall() + std::chrono::seconds(a.Int(2));
         // Argument 3 is the key: a second notification with the same key replaces the first, and
         // cancelNotificationNew erases by it.
         h.m_notifications[a.Int(3)] = {.title = a.Text(1), .body = a.Text(0), .due = due};
       }},
      {kDevice, "cancelNotificationNew", [](Host h, Args a) { h.m_notifications.erase(a.Int(0)); }},
  };
}

// Every ad comes in every grade and from every network.
std::vector<DesktopHost::Method> DesktopHost::AdMethods() {
  using Host = DesktopHost&;
  // This helper and the show helpers return the row's function. They capture kind by value because
  // their own parameter is gone when the row runs.
  const auto has = [](Kind kind) { return [kind](Host h) { return h.m_ads.Has(kind); }; };
  // The count depends on argument 0 alone, a 64-bit integer, so both cacheCount rows share it.
  const auto count = [](Host h, Args a) { return h.m_ads.CacheCount(a.Long(0)); };
  const auto show = [](Kind kind) {
    return [kind](Host h, Args a) { h.m_ads.ShowFullScreen(kind, a.Text(0)); };
  };
  const auto showStrip = [](Kind kind) {
    return [kind](Host h, Args a) { h.m_ads.ShowStrip(kind, a.Text(1)); };
  };
  return {
      {kDevice, "launcheEcpm", [](Host h) { h.m_ads.Launch(); }},
      {kDevice, "cacheStartInterstitial"},
      {kDevice, "enablePlacementSubs"},
      {kDevice, "enableEcpmPlacement",
       [](Host h, Args a) { h.m_ads.EnablePlacement(a.Text(0), a.Bool(1)); }},
      {kDevice, "hasAdWithGrades", [](Host h, Args a) { return h.m_ads.HasPlacement(a.Text(1)); }},
      {kDevice, "hasAdWithPlatforms",
       [](Host h, Args a) { return h.m_ads.HasPlacement(a.Text(0)); }},
      {kDevice, "hasRewardedVideoWithGrades", has(Kind::Video)},
      {kDevice, "hasNativeAd", has(Kind::Native)},
      {kDevice, "hasTesmoInterstitialOnly", has(Kind::House)},
      {kDevice, "getSplashAdStatus", [](Host h) { return h.m_ads.Has(Kind::Splash) ? 1 : 0; }},
      {kDevice, "cacheCount", count},
      {kDevice, "cacheCountWithGrades", count},
      {kDevice, "isAdPresent", [](Host h) { return h.m_ads.IsPresenting(); }},
      {kDevice, "showVideoOnly", show(Kind::Video)},
      {kDevice, "showAdWithPlatforms", show(Kind::Interstitial)},
      {kDevice, "showADMobInterstitialOnly", show(Kind::Interstitial)},
      {kDevice, "showTesmoInterstitialOnly", show(Kind::House)},
      {kDevice, "showSplashAd", show(Kind::Splash)},
      {kDevice, "getAdHeight", [](Host h) { return h.m_ads.KeepBannerPlace(); }},
      {kDevice, "showAD",
       [](Host h, Args a) { h.m_ads.ShowBanner(a.Bool(0), a.Bool(1), a.Text(3)); }},
      {kDevice, "showBbanner",
       [](Host h, Args a) {
         // Placed before it is shown, so that ShowStrip comes after this call's rectangle,
         // arguments 2 to 5, is set.
         h.m_ads.Place(Kind::BigBanner, a.Float(2), a.Float(3), a.Float(4), a.Float(5));
         h.m_ads.ShowStrip(Kind::BigBanner, a.Text(0));
       }},
      {kDevice, "resumeBbanner", showStrip(Kind::BigBanner)},
      {kDevice, "hideBbanner",
       [](Host h, Args a) { h.m_ads.HideStrip(Kind::BigBanner, a.Bool(1)); }},
      {kDevice, "setNativeAdRect",
       [](Host h, Args a) {
         h.m_ads.Place(Kind::Native, a.Float(0), a.Float(1), a.Float(2), a.Float(3));
       }},
      {kDevice, "showNativeAd", showStrip(Kind::Native)},
      {kDevice, "hideNativeAd", [](Host h, Args a) { h.m_ads.HideStrip(Kind::Native, a.Bool(0)); }},
  };
}

// These go to the event log.
std::vector<DesktopHost::Method> DesktopHost::ReportingMethods() {
  // This may be repeated: CountOpenDay changes nothing once today is stored, so start, startV2 and
  // the two getAppOpenDays rows can come in any order.
  const auto start = [](DesktopHost&) { device_record::CountOpenDay(); };
  std::vector<Method> methods{
      {kAnalytics, "start", start},
      {kAnalytics, "startV2", start},
      {kAnalytics, "clientPushAwoke"},
      {kAnalytics, "onAdPresentByToken"},
      {kAnalytics, "onPlayLevel"},
      {kAnalytics, "onLevelEnd"},
      {kAnalytics, "onEvent"},
      {kAnalytics, "onUserData"},
      {kAnalytics, "logTestData"},
      {kEventLog, "analyticsLogEvent"},
      {kSocial, "logEvent"},
      {kAttribution, "adjustTrackEvent"},
      {kAttribution, "adjustTrackEventCallback"},
      {kAttribution, "adjustTrackUrl"},
  };
  // Set for the whole list here, so a row added above is logged without a mark of its own.
  for (Method& method : methods) method.logged = true;
  return methods;
}

std::vector<DesktopHost::Method> DesktopHost::OtherMethods() {
  using Host = DesktopHost&;
  // The setting rows read the fallback in argument 1 even when the key has a value, so a call
  // without it fails.
  return {
      {kAppConfig, "getGameFunctionSettingBool",
       [](Host h, Args a) { return h.RemoteBool(a.Text(0), a.Bool(1)); }},
      {kAppConfig, "getGameFunctionSettingFloat",
       [](Host h, Args a) { return h.RemoteFloat(a.Text(0), a.Float(1)); }},
      {kAppConfig, "getGameFunctionSettingString",
       [](Host h, Args a) { return h.RemoteText(a.Text(0), a.Text(1)); }},
      {kAnalytics, "getAppOpenDays", [](Host) { return device_record::CountOpenDay().total; }},
      {kAnalytics, "getAppOpenDaysCont", [](Host) { return device_record::CountOpenDay().inARow; }},
      {kAnalytics, "getToken",
       [](Host h, Args a) {
         // The counter makes the tokens of one host differ: if the first two calls both pass 3 and
         // 7, they get "3-7-1" and "3-7-2".
         return fmt::format("{}-{}-{}", a.Int(0), a.Int(1), ++h.m_tokensIssued);
       }},
      {kAttribution, "isOrganic", true},
      {kAttribution, "adjustGetAttrNetwork", "Organic"},
      {kSocial, "isLogin", false},
      {kSocial, "fetchFriends",
       [](Host h) {
         h.Post({"onFBFriends", "[]"});
       }},
      {kShare, "shareViaOS", [](Host h, Args a) { h.Share(a.Text(0), a.Text(1)); }},
      {kGameShow, "getServerTime",
       [](Host) { return std::chrono::duration<double>(Time::Wall().time_since_epoch()).count(); }},
      {kGameShow, "cacheBanner"},
      {kGameShow, "cacheMore", &DesktopHost::RefreshMoreGames},
      {kGameShow, "hasMore", false},
      {kGameShow, "getMoreGames", ""},
      {kGameShow, "onMoreItemDidClick", [](Host h, Args a) { h.OpenMoreGamesEntry(a.Text(0)); }},
  };
}

// No two classes have a method of the same name.
const DesktopHost::Method* DesktopHost::FindMethod(std::string_view name) {
  // Built on the first call and not changed after, so the pointers handed out stay valid.
  static const auto kMethods = [] {
    std::map<std::string_view, Method> methods;
    for (const auto& service : {DeviceMethods(), AdMethods(), ReportingMethods(), OtherMethods()}) {
      // emplace keeps the row already there, so a second row of the same name would be dropped
      // without a word.
      for (const Method& method : service) methods.emplace(method.name, method);
    }
    return methods;
  }();
  const auto found = kMethods.find(name);
  return found == kMethods.end() ? nullptr : &found->second;
}

NativeValue DesktopHost::ResultOf(std::string_view method) {
  const Method* found = FindMethod(method);
  // An unknown method and one without a result both give an empty value, which the host file's
  // reader refuses.
  return found ? found->result : NativeValue();
}

NativeValue DesktopHost::Call(std::string_view className, std::string_view method,
                              const std::vector<NativeValue>& args) {
  const Method* found = FindMethod(method);
  // The map is keyed by method name alone, so a known method asked of the wrong class is caught
  // here.
  if (!found || found->className != className) {
    throw std::runtime_error(fmt::format("the host has no method {}.{}", className, method));
  }
  const HostFile::Values& answers = m_options.file.answers;
  // A given answer comes before the row's function, which then does not run: with one for
  // getAppOpenDays, that call counts no day. The reporting rows have no result, so a host file
  // cannot answer them and they stay logged.
  if (const auto given = answers.find(method); given != answers.end()) return given->second;
  if (found->logged) EventLog::Write(method, args);
  return found->run ? found->run(*this, Args(args)) : found->result;
}

}  // namespace patience
