#include "services/ads/ad_break/ad_break_panel.h"

#include "engine/anim/tween.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/timer/timer.h"
#include "services/ads/ad_mgr.h"
#include "shell/screens/ui_mgr.h"

namespace patience {
namespace {

constexpr auto kScreen = eUIClassName::ADBreakPanel;

}  // namespace

void ADBreakPanel::Show(float lockDuration) {
  if (!UIMgr::current() || UIMgr::Opened<ADBreakPanel>(kScreen)) return;
  oldTimeScale = Time::Scale();
  UIMgr::current()->OpenUIPanel(
      kScreen, [&](Node& panel) { panel.Require<ADBreakPanel>().m_lockDuration = lockDuration; },
      true);
  ADMgr::S().m_adIsPresenting = true;
}

void ADBreakPanel::Hide() {
  auto* panel = UIMgr::Opened<ADBreakPanel>(kScreen);
  if (!panel) return;
  // The panel lives until the next settle; its timer must not stop the time again before that.
  Halvo::Timer::S().Cancel(std::exchange(panel->m_nTimer, Halvo::Timer::kNone));
  UIMgr::current()->CloseUIPanel(kScreen, false, true);
  Time::SetScale(*oldTimeScale);
  ADMgr::S().m_adIsPresenting = false;
}

void ADBreakPanel::OnFirstFrame() {
  m_nTimer = Halvo::Timer::S().Post2Really(
      this, [this](int) { Unlock(); }, m_lockDuration);
  // By real time: the pause panel's video starts at time scale 0.
  m_view.m_imageMask->color = kClear;
  tween::Tint(*m_view.m_imageMask, kBlack.WithAlpha(0.75f), 0.15f).SetRealTime();
  for (Node* sign : {&m_view.m_imageLoading->node(), &m_view.m_textLoading->node()}) {
    tween::PunchScale(*sign, Vec2(0.15f), 1.5f, 6).SetRealTime();
  }
}

void ADBreakPanel::Unlock() {
  Time::SetScale(0);
  m_view.m_button->onClick.Add(this, Hide);
}

}  // namespace patience
