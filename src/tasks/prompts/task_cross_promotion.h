#pragma once

#include "tasks/basic_task.h"

namespace patience {

/// From the tenth win on, shows the poster of the maker's other game once a day, on the way home,
/// until that game is installed.
class TaskCrossPromotion final : public BasicTaskCreator<TaskCrossPromotion> {
 public:
  TaskCrossPromotion()
      : BasicTaskCreator(Halvo::eTaskID::CrossPromotion, "CrossPromotion", /*minLevel=*/11) {}

  void OnNewDay() override { set_crossPromotionIsProcessedToday(false); }
  bool hasBackToHomeNotificationUI() override;
  void ShowBackToHomeNotificationUI(TaskProcessFinishedCallback finishedCallback) override;

  bool crossPromotionIsProcessedToday() const { return GetSettingBool(kProcessedToday, false); }
  void set_crossPromotionIsProcessedToday(bool value) { SetSettingBool(kProcessedToday, value); }

 private:
  static constexpr std::string_view kProcessedToday = "CrossPromotionIsProcessedToday";

  void OnPosterClicked();
  void OnPosterClosed();
};

}  // namespace patience
