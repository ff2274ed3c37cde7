/*
 * Shows the poster of the promoted app on the way home and reports the impression and the click to
 * a tracker. The prompt is due while the day is not yet marked and the app is not installed. A
 * click and a close both mark the day, but the close alone ends the prompt.
 */
#include "tasks/prompts/task_cross_promotion.h"

#include <fmt/format.h>

#include "services/analytics/sdk_adjust.h"
#include "services/bridge/wn_jni.h"
#include "services/service_settings.h"
#include "tasks/sharing/cross_promotion_dialog.h"

namespace patience {
namespace {

void Track(const std::string& address) {
  constexpr std::string_view kCampaign = "p1";
  // The braces are meant to reach the tracker as they stand. The query is an argument to
  // `fmt::format`, not part of its format string, so `{idfa}` is not replaced here.
  constexpr std::string_view kQuery =
      "campaign={campaign_macro}&idfa={idfa}&idfv={idfv}&gps_adid={gaid}&android_id={andid}";
  SDKAdjust::AdjustTrackUrl(
      fmt::format("{}/{}?{}", address, service_settings::PromotionTracker(), kQuery), kCampaign);
}

}  // namespace

bool TaskCrossPromotion::hasBackToHomeNotificationUI() {
  return !crossPromotionIsProcessedToday() &&
         !WnJni::IsAppInstalled(service_settings::PromotedPackageId());
}

void TaskCrossPromotion::ShowBackToHomeNotificationUI(
    TaskProcessFinishedCallback finishedCallback) {
  BaseTask::ShowBackToHomeNotificationUI(std::move(finishedCallback));
  CrossPromotionDialog::Show(Guard([this] { OnPosterClicked(); }),
                             Guard([this] { OnPosterClosed(); }));
  Track(service_settings::ImpressionEndpoint() + "/impression");
}

void TaskCrossPromotion::OnPosterClicked() {
  WnJni::GotoAppStore(service_settings::PromotedPackageId());
  set_crossPromotionIsProcessedToday(true);
  Track(service_settings::ClickEndpoint());
}

void TaskCrossPromotion::OnPosterClosed() {
  set_crossPromotionIsProcessedToday(true);
  HomePromptEnder()();
}

}  // namespace patience
