/*
 * Moves one button from its own parent onto the overlay, points the finger at it and waits for a
 * press. Both setters go through Aim, which shows at once or by timer, and then through
 * LiftTarget, which records where the button stood. PutTargetBack undoes the lift from that
 * record; there is room for one button only, so it must run before a new target is stored and
 * before Close clears the lifted flag. Meanwhile OnFrame watches for a button that is gone or
 * can't be pressed. A pressed list step advances the stored step, a forced guide is reported to
 * DataManager.
 */
#include "gameflow/guide/guide_dialog.h"

#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/event_system.h"
#include "framework/timer/timer.h"
#include "shell/screens/ui_mgr.h"

namespace patience {
namespace {

constexpr float kOpaque = 255;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.5f;
// With the overlay's right edge at 540, a fingertip at 450 gives 546 and the hand is mirrored; at
// 440 it gives 536 and is not.
constexpr float kHandReach = 96;
constexpr float kLongestOutOfReach = 1;  // seconds

// The step is stored before it is announced, because listeners such as GameMgr read it back from
// the storage.
void AdvanceStep() {
  auto& player = PlayerStorageMgr::S();
  player.set_guideStep(player.guideStep() + 1);
  Halvo::Send(Halvo::eUICommonMessage::GuideStepChanged);
}

bool CanBePressed(const Node& target) {
  const auto* button = target.Get<Button>();
  return button && button->IsRunning() && button->interactable;
}

}  // namespace

// The finger's home is read from m_view, as `view` has been moved from by then. This needs m_view
// to stay declared before m_fingerHome.
GuideDialog::GuideDialog(View view)
    : m_view(std::move(view)), m_fingerHome(m_view.m_spineFinger->anchoredPosition) {}

void GuideDialog::SetGuideTarget(Node* target, bool bRevertTarget, bool bWorldPositionStays,
                                 int maskAlpha, float fDelayShowMask, bool bScaleAnimation,
                                 float fHandOffsetX, float fHandOffsetY) {
  // Must come before the new flags are stored, since it still needs the old m_bWorldPositionStays
  // and m_goTarget.
  PutTargetBack();  // that of an earlier offer
  m_forceGuide.reset();
  m_bRevertTarget = bRevertTarget;
  m_bWorldPositionStays = bWorldPositionStays;
  Aim(target, fDelayShowMask, [=, this] {
    showGuide(maskAlpha, bScaleAnimation, {fHandOffsetX, fHandOffsetY});
  });
}

void GuideDialog::SetForceGuideTarget(ConstData::eForceGuides eForceGuideID, Node* target,
                                      bool bRevertTarget, int maskAlpha, float fDelayShowMask,
                                      float fHandOffsetX, float fHandOffsetY) {
  PutTargetBack();
  m_forceGuide = eForceGuideID;
  m_bRevertTarget = bRevertTarget;
  m_bWorldPositionStays = true;
  Aim(target, fDelayShowMask, [=, this] {
    showForceGuide(maskAlpha, {fHandOffsetX, fHandOffsetY});
  });
}

void GuideDialog::Aim(Node* target, float delay, Action show) {
  // Otherwise a delayed show of an earlier offer would fire on the new target.
  Halvo::Timer::S().Cancel(std::exchange(m_nTimerID, Halvo::Timer::kNone));
  m_goTarget = target;
  if (!target) return CloseWithoutTarget();
  m_vecOrgScale = target->scale;
  if (delay <= 0) return show();
  m_view.m_imageMask->color =
      kBlack.WithAlpha(1 / kOpaque);  // unseen, but it already takes the taps
  m_nTimerID = Halvo::Timer::S().Post2Scale(
      this, [show = std::move(show)](int) { show(); }, delay);
}

void GuideDialog::showGuide(int maskAlpha, bool bScaleAnimation, Vec2 handOffset) {
  if (!LiftTarget(maskAlpha, handOffset)) return;
  Node& target = *m_goTarget;
  target.Require<Button>().onClick.Add(this, &GuideDialog::onClickGuideButton);
  if (!bScaleAnimation) return;
  m_actions = tween::Sequence(*this)
                  .Append(tween::Scale(target, m_vecOrgScale * kPulseScale, kPulseSeconds)
                              .SetEase(Ease::InSine))
                  .Append(tween::Scale(target, m_vecOrgScale, kPulseSeconds).SetEase(Ease::OutSine))
                  .SetLoops(Tween::kForever);
}

// The id is captured by value, so the press reports the guide that was shown even if m_forceGuide
// changes later.
void GuideDialog::showForceGuide(int maskAlpha, Vec2 handOffset) {
  if (!LiftTarget(maskAlpha, handOffset)) return;
  m_goTarget->Require<Button>().onClick.Add(
      this, [this, id = *m_forceGuide] { onClickForceGuideButton(id); });
}

bool GuideDialog::LiftTarget(int maskAlpha, Vec2 handOffset) {
  m_view.m_imageMask->color.a = maskAlpha / kOpaque;
  // Tested again although Aim did so, because the button may have been destroyed during the delay.
  if (!m_goTarget) {
    CloseWithoutTarget();
    return false;
  }
  Node& target = *m_goTarget;
  if (!target.IsActive()) {
    Close();
    return false;
  }

  m_targetParent = target.Parent();
  m_nTargetSiblingIndex = target.SiblingIndex();
  m_vecOrgPosition = target.anchoredPosition;
  m_vecOrgSizeDelta = target.sizeDelta;
  const Vec2 size = target.Size();
  // Parent, sibling index, position and size must be recorded before this, as the move changes
  // them.
  target.SetParent(&node(), /*keepWorldPlacement=*/true);
  target.SetSize(size);  // it may have been stretched over its parent
  target.SetAsFirstSibling();
  // Kept so that PutTargetBack can tell whether the owner has moved the button since.
  m_vecLiftedPosition = target.anchoredPosition;
  m_bLifted = true;

  const Vec2 fingertip = target.LocalPosition() + m_fingerHome + handOffset;
  m_view.m_spineFinger->SetLocalPosition(fingertip);
  // At the right edge the hand comes from the left.
  m_view.m_spineFinger->scale.x = fingertip.x + kHandReach > node().LocalRect().Max().x ? -1 : 1;
  m_view.m_spineFinger->SetActive(true);
  return true;
}

// Harmless when nothing is lifted: it then only stops the pulse and hides the finger. A button
// whose old parent is gone has nowhere to return to and is destroyed.
void GuideDialog::PutTargetBack() {
  m_actions.Kill();
  m_view.m_spineFinger->SetActive(false);
  if (!std::exchange(m_bLifted, false) || !m_goTarget) return;
  Node& target = *m_goTarget;
  target.Require<Button>().onClick.RemoveAll(this);
  if (!m_targetParent) return target.Destroy();

  // Compared before SetParent, which may alter the position. A button its owner has moved keeps
  // the new place; otherwise the recorded one is restored.
  const bool placedAnew = target.anchoredPosition != m_vecLiftedPosition;
  target.SetParent(m_targetParent.Get(), m_bWorldPositionStays);
  target.SetSiblingIndex(m_nTargetSiblingIndex);
  target.scale = m_vecOrgScale;
  target.sizeDelta = m_vecOrgSizeDelta;
  if (!placedAnew) target.anchoredPosition = m_vecOrgPosition;
}

void GuideDialog::OnFrame() {
  if (!m_bLifted) return;
  if (!m_goTarget || !m_targetParent) return CloseWithoutTarget();
  const bool inReach = m_targetParent->IsActive() && CanBePressed(*m_goTarget);
  // Only an unbroken second counts: after 0.6 s out of reach, a single frame in reach starts again
  // from 0.
  m_secondsOutOfReach = inReach ? 0 : m_secondsOutOfReach + Time::Delta();
  if (m_secondsOutOfReach < kLongestOutOfReach) return;
  PutTargetBack();
  Close();
}

void GuideDialog::onClickGuideButton() {
  if (m_bRevertTarget) PutTargetBack();
  Close();
  // Sent after the close, so that a listener that offers the next step at once doesn't have its
  // overlay closed by this press.
  AdvanceStep();
}

void GuideDialog::onClickForceGuideButton(ConstData::eForceGuides eForceGuideID) {
  if (m_bRevertTarget) PutTargetBack();
  Close();
  DataManager::S().FinishForceGuide(eForceGuideID);
}

void GuideDialog::CloseWithoutTarget() {
  Close();
  // A forced guide without a target just closes and is not reported as finished.
  if (!m_forceGuide) AdvanceStep();
}

void GuideDialog::Close() {
  m_bLifted = false;
  UIMgr::current()->CloseUIDialog(eUIClassName::GuideDialog);
}

}  // namespace patience
