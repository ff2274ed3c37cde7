/*
 * Forwards cross-promotion calls to the host through `kNativeDevice` and `kNativeGameShow`, with
 * `TsCB` adding the app's side on top. The host announces its list through `OnMoreReadyMessage`,
 * which passes on only the counts; `GetMoreGames` then fetches and parses the entries. A caller
 * hands an entry back when it is presented or clicked, and the entry's own tracker decides whether
 * an attribution link goes out.
 */
#include "services/ads/facades/ts_cb.h"

#include <nlohmann/json.hpp>

#include "data/storage/json_helper.h"
#include "services/analytics/sdk_adjust.h"
#include "services/bridge/native_class.h"
#include "services/bridge/wn_jni.h"
#include "services/service_settings.h"

namespace patience {
namespace {

// The attribution service fills the placeholders.
constexpr std::string_view kLinkQuery =
    "campaign={campaign_macro}&adgroup={adgroup}&creative={creative}&idfa={idfa}&idfv={idfv}"
    "&gps_adid={gaid}&android_id={andid}&fire_adid={fireadid}";

bool IsTracked(const TsCBItemMoreGame& item) { return !item.AdjustTracker.value_or("").empty(); }

// Call it only after `IsTracked`, since it dereferences the tracker. The address and the query are
// arguments of the format, not the format itself, so `{tracker}` and the other placeholders come
// through unfilled.
void TrackLink(const std::string& address, const TsCBItemMoreGame& item) {
  SDKAdjust::AdjustTrackUrl(fmt::format("{}?{}", address, kLinkQuery), *item.AdjustTracker,
                            WnJni_Android::GetAppId(), TsCBItemMoreGame::adgroup,
                            item.AdjustCreative);
}

}  // namespace

bool TsCB_Android::HasInterstitial() {
  return kNativeDevice.Call<bool>("hasTesmoInterstitialOnly");
}

void TsCB_Android::ShowInterstitial(std::string_view token) {
  kNativeDevice.Call("showTesmoInterstitialOnly", token);
}

void TsCB_Android::CacheBanner() { kNativeGameShow.Call("cacheBanner"); }

bool TsCB_Android::HasMoreGames(bool cached) {
  return kNativeGameShow.Call<bool>("hasMore", cached);
}

void TsCB_Android::CacheMoreGames() { kNativeGameShow.Call("cacheMore"); }

std::string TsCB_Android::GetMoreGames() {
  return kNativeGameShow.Call<std::string>("getMoreGames");
}

void TsCB_Android::OnItemDidClick(const TsCBItemMoreGame& item) {
  kNativeGameShow.Call("onMoreItemDidClick", JsonHelper::ToJson(item.ToJsonData()));
}

void TsCB::ShowInterstitial(std::string_view token) {
  // Set before the host call, so that the mark already stands when the interstitial pauses the
  // app.
  WnJni::SetIsPausedByApp(true);
  TsCB_Android::ShowInterstitial(token);
}

std::vector<TsCBItemMoreGame> TsCB::GetMoreGames() {
  std::vector<TsCBItemMoreGame> items;
  // Until the host reports a cached entry, the list is neither fetched nor parsed.
  if (!HasMoreGames(true)) return items;
  const JsonData list = JsonHelper::ToObject(TsCB_Android::GetMoreGames());
  for (const JsonData& entry : JsonHelper::Elements(list)) {
    if (TsCBItemMoreGame item; item.ParseJsonData(entry)) items.push_back(std::move(item));
  }
  return items;
}

void TsCB::OnMoreGameItemDidPresent(const TsCBItemMoreGame& item) {
  if (IsTracked(item)) {
    TrackLink(service_settings::ImpressionEndpoint() + "/impression/{tracker}", item);
  }
}

void TsCB::OnMoreGameItemDidClick(const TsCBItemMoreGame& item) {
  if (IsTracked(item)) TrackLink(service_settings::ClickEndpoint() + "/{tracker}", item);
  // Runs for untracked entries too: the tracker decides about the link, not about the store page.
  OnItemDidClick(item);
}

void TsCB::OnMoreReadyMessage(const std::string& message) {
  // Two characters, as in "{}", hold no counts. Without a listener the message is dropped, not
  // kept for one that is added later.
  if (message.size() <= 2 || !eventReadyMore->HasListeners()) return;
  const JsonData data = JsonHelper::ToObject(message);
  if (!data.is_object()) return;
  eventReadyMore->Raise(JsonHelper::GetLong(data, "size"), JsonHelper::GetLong(data, "caches"));
}

}  // namespace patience
