/*
 * Keeps the state of the host's placeholder ads and reports their life to the game as messages
 * through `m_post`. Requests record what is wanted, in `m_strips` for ads that share the screen
 * and in the queue `m_shows` for full-screen ones; `Update` then makes the nodes match. The front
 * of the queue is the current show, and `m_card` is set only once that show has begun. A pause is
 * requested when a show is queued and lifted when the queue runs empty.
 */
#include "host/placeholder_ads.h"

#include <algorithm>

#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"

namespace patience {
namespace {

using Kind = PlaceholderAds::Kind;

constexpr int kAdsInCache = 3;
constexpr float kBannerUnits = 72;

// A null name means that there is no such message. Only kinds with a `dismissed` name may be shown
// full-screen, since `End` posts it unchecked.
struct KindInfo {
  Kind kind;
  std::string_view placement;
  const char* loaded;
  const char* shown;
  const char* dismissed;
};

constexpr KindInfo kKinds[] = {
    {Kind::Banner, "banner_0", "onBannerLoaded", "onBannerShown", nullptr},
    {Kind::BigBanner, "bbanner_0", "onBbannerLoaded", "onBbannerShown", nullptr},
    {Kind::Native, "native_0", "onNativeAdLoaded", "onNativeAdShown", nullptr},
    {Kind::Interstitial, "fullscreen_0", "onInterstitialLoaded", "onInterstitialShown",
     "onInterstitialDismissed"},
    {Kind::Video, "rewardedvideo_0", "onRewardedVideoLoaded", "onRewardedVideoShown",
     "onRewardedVideoDismissed"},
    {Kind::Splash, "splash_0", "onSplashAdDidLoad", "onSplashAdDidShown", "onSplashAdDidDismissed"},
    {Kind::House, "house_0", nullptr, "interstitialDidShow", "interstitialDidClose"},
};

// The search is not tested for failure, so each `Kind` needs its row in `kKinds`.
const KindInfo& InfoOf(Kind kind) { return *std::ranges::find(kKinds, kind, &KindInfo::kind); }

std::optional<Kind> KindAt(std::string_view placement) {
  const auto* info = std::ranges::find(kKinds, placement, &KindInfo::placement);
  return info == std::end(kKinds) ? std::nullopt : std::optional(info->kind);
}

// A house ad's messages carry the bare token.
std::string Payload(Kind kind, const std::string& token) {
  if (kind == Kind::House) return token;
  // The `:?` format quotes and escapes the token, so abc gives
  // {"token":"abc","platform":"placeholder"}.
  return fmt::format(R"({{"token":{:?},"platform":"placeholder"}})", token);
}

}  // namespace

PlaceholderAds::PlaceholderAds(AdStock stock, HostScreen& screen, Post post)
    : m_stock(stock), m_screen(screen), m_post(std::move(post)) {}

void PlaceholderAds::Launch() {
  for (const KindInfo& info : kKinds) AnnounceLoaded(info.kind);
}

void PlaceholderAds::AnnounceLoaded(Kind kind) {
  if (Has(kind) && InfoOf(kind).loaded) m_post({InfoOf(kind).loaded, Payload(kind, "")});
}

void PlaceholderAds::EnablePlacement(const std::string& placement, bool enable) {
  const auto kind = KindAt(placement);
  if (kind && enable) m_disabled.erase(*kind);
  if (kind && !enable) m_disabled.insert(*kind);
}

bool PlaceholderAds::Has(Kind kind) const {
  // The comparison relies on the order of `AdStock`: a stock of `Rewarded` has videos alone, while
  // the other kinds need `All`.
  const AdStock needed = kind == Kind::Video ? AdStock::Rewarded : AdStock::All;
  return m_stock >= needed && !m_disabled.contains(kind);
}

bool PlaceholderAds::HasPlacement(std::string_view placement) const {
  const auto kind = KindAt(placement);
  return kind && Has(*kind);
}

int PlaceholderAds::CacheCount(std::int64_t kinds) const {
  int count = 0;
  for (const KindInfo& info : kKinds) {
    // `House` is 0, so it matches no flag and never counts. With full stock and nothing disabled,
    // flags 24 (8 + 16) give 6 for interstitials and videos; with a stock of `Rewarded` they give
    // 3.
    if ((kinds & static_cast<int>(info.kind)) != 0 && Has(info.kind)) count += kAdsInCache;
  }
  return count;
}

void PlaceholderAds::ShowFullScreen(Kind kind, std::string token) {
  Application::RequestPause(true);
  m_shows.push_back({kind, std::move(token)});
}

float PlaceholderAds::BannerHeight() const {
  const Vec2 pixelsPerUnit = Screen::Size() / CanvasScaler::kReferenceSize;
  // The smaller ratio decides: at 2 pixels per unit across and 1.5 upwards, the banner is 72 * 1.5
  // = 108 pixels high.
  return Has(Kind::Banner) ? kBannerUnits * std::min(pixelsPerUnit.x, pixelsPerUnit.y) : 0;
}

float PlaceholderAds::KeepBannerPlace() {
  m_bannerPlaceKept = true;
  return BannerHeight();
}

void PlaceholderAds::ShowBanner(bool show, bool top, const std::string& token) {
  if (!show) return HideStrip(Kind::Banner, true);
  const Vec2 screen = Screen::Size();
  // `Place` takes the upper edge. With a height of 72 on a screen 1066 high, the strip covers 994
  // to 1066 at the top, or 0 to 72 at the foot. Without banners the area is empty, and `ShowStrip`
  // refuses it.
  Place(Kind::Banner, 0, top ? screen.y : BannerHeight(), screen.x, BannerHeight());
  ShowStrip(Kind::Banner, token);
}

void PlaceholderAds::Place(Kind kind, float x, float y, float width, float height) {
  m_strips[kind].area = {x, y - height, width, height};
}

void PlaceholderAds::ShowStrip(Kind kind, const std::string& token) {
  Strip& strip = m_strips[kind];
  if (!Has(kind) || strip.area.IsEmpty()) return;
  strip.visible = true;
  // `loaded` outlasts a plain hide, so showing the strip again sends no second message; a release
  // clears it.
  if (!std::exchange(strip.loaded, true)) m_post({InfoOf(kind).shown, Payload(kind, token)});
}

void PlaceholderAds::HideStrip(Kind kind, bool release) {
  Strip& strip = m_strips[kind];
  strip.visible = false;
  // A release forgets the area too, so the strip must be placed again before it can show.
  if (!release) return;
  strip.loaded = false;
  strip.area = {};
}

void PlaceholderAds::Update() {
  UpdateSlot();
  for (auto& [kind, strip] : m_strips) UpdateStrip(strip);
  if (IsPresenting()) UpdateFullScreen();
}

void PlaceholderAds::UpdateStrip(Strip& strip) {
  // A moved strip is built anew, not shifted. Destroying at once empties `node`, so the next test
  // replaces it within the same update.
  if (strip.node && (!strip.visible || strip.nodeArea != strip.area)) strip.node->DestroyNow();
  if (strip.visible && !strip.node) {
    strip.node = m_screen.ShowAdStrip(strip.area);
    strip.nodeArea = strip.area;
  }
}

// The game keeps the place for the banner whether or not its ad policy lets one show yet, as on a
// phone; there the host would fill it, so this one does too.
void PlaceholderAds::UpdateSlot() {
  const float height = m_bannerPlaceKept ? BannerHeight() : 0;
  const Rect area = height > 0 ? Rect{0, 0, Screen::Size().x, height} : Rect{};
  if (m_slot && m_slotArea != area) m_slot->DestroyNow();
  if (!m_slot && !area.IsEmpty()) {
    m_slot = m_screen.ShowBannerSlot(area);
    m_slotArea = area;
  }
}

void PlaceholderAds::UpdateFullScreen() {
  // With no stock at all, a request still gets its closing messages, but no card and no shown
  // message.
  if (m_stock == AdStock::None) return End(false);
  Show& show = m_shows.front();
  if (!m_card) return Begin(show);

  const double progress = (Time::RealNow() - show.startedAt) / kCardSeconds;
  m_card->progress.SetValue(static_cast<float>(progress));
  // Time wins over the back button: if both fall in one update, the show counts as watched.
  if (progress >= 1 || Input::BackReleased()) End(progress >= 1);
}

void PlaceholderAds::Begin(Show& show) {
  const bool rewarded = show.kind == Kind::Video;
  // Timed from here and not from the request, so a show that waited in the queue still gets its
  // full time.
  show.startedAt = Time::RealNow();
  // `AdCard` holds references and cannot be assigned, hence `emplace`.
  m_card.emplace(m_screen.ShowAdCard(rewarded, Guard([this] { End(false); })));
  m_post({InfoOf(show.kind).shown, Payload(show.kind, show.token)});
}

void PlaceholderAds::End(bool watched) {
  // Moved out and popped before any message goes out, so a receiver that asks for another show at
  // once finds the queue already without this one.
  const Show show = std::move(m_shows.front());
  m_shows.pop_front();
  if (m_card) m_card->root.DestroyNow();
  m_card.reset();

  const std::string payload = Payload(show.kind, show.token);
  // A watched video sends completed, dismissed, `videoDismiss` with 1 and then loaded, if still in
  // stock. One closed early leaves out the first and sends 0.
  if (show.kind == Kind::Video && watched) m_post({"onRewardedVideoCompleted", payload});
  m_post({InfoOf(show.kind).dismissed, payload});
  if (show.kind == Kind::Video) m_post({"videoDismiss", watched ? "1" : "0"});
  AnnounceLoaded(show.kind);
  if (!IsPresenting()) Application::RequestPause(false);
}

}  // namespace patience
