/*
 * Forwards attribution calls to the host through `kNativeAttribution` and keeps what is learned
 * about the player's origin. That knowledge arrives in two independent ways:
 * `OnAttributionChanged` receives a full record and stores it in `sAttr`, while
 * `AdjustGetAttrNetwork` asks for the network's name and caches it in `sAttrNetwork`. Neither
 * updates the other.
 */
#include "services/analytics/sdk_adjust.h"

#include <algorithm>

#include "data/storage/json_helper.h"
#include "services/bridge/native_class.h"

namespace patience {

std::string SDKAdjust_Android::AdjustGetAttrNetwork() {
  return kNativeAttribution.Call<std::string>("adjustGetAttrNetwork");
}

bool SDKAdjust_Android::IsOrganic() { return kNativeAttribution.Call<bool>("isOrganic"); }

void SDKAdjust_Android::AdjustTrackEvent(std::string_view token) {
  kNativeAttribution.Call("adjustTrackEvent", token);
}

void SDKAdjust_Android::AdjustTrackEventCallback(std::string_view token,
                                                 std::string_view callbackParameters) {
  kNativeAttribution.Call("adjustTrackEventCallback", token, callbackParameters);
}

void SDKAdjust_Android::AdjustTrackUrl(std::string_view url, std::string_view tracker,
                                       std::string_view campaign_macro, std::string_view adgroup,
                                       const std::optional<std::string>& creative) {
  kNativeAttribution.Call("adjustTrackUrl", url, tracker, campaign_macro, adgroup, creative);
}

void SDKAdjust::AdjustTrackUrl(std::string_view url, std::string_view campaign_macro) {
  AdjustTrackUrl(url, "", campaign_macro, "", "");
}

void SDKAdjust::OnAttributionChanged(std::string_view /*key*/, const JsonData& data) {
  const JsonData& fields = JsonHelper::GetJsonData(data, "data");
  const auto text = [&](std::string_view key) { return JsonHelper::GetString(fields, key); };
  // Replaces the whole record, so no field of an earlier attribution survives. It is stored before
  // the event is raised, so a listener that reads `sAttr` sees the new one.
  sAttr = Attribution{.trackerToken = text("tracker_token"),
                      .trackerName = text("tracker_name"),
                      .network = text("network"),
                      .campaign = text("campaign"),
                      .adgroup = text("adgroup"),
                      .creative = text("creative"),
                      .clickLabel = text("click_label"),
                      .adid = text("adid")};
  eventAttributionChanged->Raise(sAttr->value());
}

std::string SDKAdjust::AdjustGetAttrNetwork() {
  // Only a non-empty answer ends the asking. From then on the name stays, even if a later message
  // brings another network.
  if (sAttrNetwork->empty()) sAttrNetwork = SDKAdjust_Android::AdjustGetAttrNetwork();
  return *sAttrNetwork;
}

bool SDKAdjust::IsFacebookNetwork() {
  // The words must be in lower case, as the name is lowered before the search. They match anywhere
  // in it: "Facebook Installs" counts, and so does "Unattributed", while a name that is still
  // empty does not.
  constexpr std::array kSocialWords{"facebook", "instagram", "messenger", "unattributed"};
  const std::string network = ToLower(AdjustGetAttrNetwork());
  return std::ranges::any_of(
      kSocialWords, [&](const char* word) { return network.find(word) != std::string::npos; });
}

}  // namespace patience
