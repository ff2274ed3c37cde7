/*
 * Shows a check mark and fills it frame by frame, then reports once.
 */
#include "rewards/sign_in/daily_sign_checker_ctrl.h"

#include "engine/ui/image.h"

namespace patience {

void DailySignCheckerCtrl::setVisble(bool update, float fillA, NoArgsCallback finishCall) {
  node().SetActive(true);
  bUpdate = update;
  m_view.progressImage->fillAmount = fillA;
  animationFinishCall = std::move(finishCall);
}

void DailySignCheckerCtrl::OnFrame() {
  constexpr float kFillPerFrame = 0.04f;
  if (!bUpdate) return;
  float& fill = m_view.progressImage->fillAmount;
  // Steps of 0.04 take about 25 frames from empty, whatever the frame rate.
  fill = std::min(fill + kFillPerFrame, 1.f);
  if (fill < 1) return;
  bUpdate = false;
  ThisCallBack();
}

}  // namespace patience
