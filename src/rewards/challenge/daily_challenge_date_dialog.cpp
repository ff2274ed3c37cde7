/*
 * Writes the date being played into the banner, slides the banner up from 400 below its resting
 * place, holds it there for three seconds, then slides it back down and closes the dialog.
 */
#include "rewards/challenge/daily_challenge_date_dialog.h"

#include "data/progress/data_manager.h"
#include "engine/anim/tween.h"
#include "engine/services.h"
#include "engine/ui/text.h"
#include "shell/screens/ui_mgr.h"

namespace patience {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kStaySeconds = 3;

}  // namespace

void DailyChallengeDateDialog::OnFirstFrame() {
  m_view.m_textPic->text = fmt::format("#icon#     {} {}", Tr("Playing Daily Challenge"),
                                       ReplaceAll(DataManager::S().challengeDateStr, "-", "/"));
  if (m_bPlayerRemoveAction) return;
  Node& banner = *m_view.m_bgObj;
  const float restingY = banner.anchoredPosition.y;
  banner.anchoredPosition.y -= m_moveY;
  tween::MoveAnchoredY(banner, restingY, kSlideSeconds).OnComplete(this, [this] {
    SlideOut(kStaySeconds);
  });
}

void DailyChallengeDateDialog::ForceClose() {
  // The flag makes a second call do nothing, and a call before the first frame keeps OnFirstFrame
  // from starting its own slide.
  if (std::exchange(m_bPlayerRemoveAction, true)) return;
  // Stops the slide or the wait in progress, so that it does not pull against the one that
  // SlideOut starts.
  tween::Kill(*m_view.m_bgObj);
  SlideOut(0);
}

void DailyChallengeDateDialog::SlideOut(float delay) {
  Node& banner = *m_view.m_bgObj;
  tween::MoveAnchoredY(banner, banner.anchoredPosition.y - m_moveY, kSlideSeconds)
      .SetDelay(delay)
      .OnComplete(this,
                  [] { UIMgr::current()->CloseUIDialog(eUIClassName::DailyChallengeDateDialog); });
}

}  // namespace patience
