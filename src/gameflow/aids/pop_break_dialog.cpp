/*
 * Plays the reward's flight from the table to the in-game spin button. SetPopBoxStartPosition
 * starts a timed sequence that ends in FlyToButton, and Land then activates the button, clears the
 * running flag and closes the dialog.
 */
#include "gameflow/aids/pop_break_dialog.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "rewards/wheel/button_spin.h"
#include "shell/screens/ui_mgr.h"

namespace patience {

void PopBreakDialog::OnCreate() { m_canvas = UIMgr::current()->Canvas(); }

void PopBreakDialog::SetPopBoxStartPosition(Vec2 startPosition, Vec2 /*endPositon*/) {
  if (std::exchange(m_bShowingBox, true)) return;
  if (auto* button = ButtonSpin::spinInGame()) button->SetSpinPanelInGameIsShowed();

  // The start is a point of the world, while both nodes are placed in the canvas's own
  // coordinates.
  const Vec2 start = m_canvas->ToLocal(startPosition);
  m_view.m_goPopBox->SetLocalPosition(start);
  m_view.m_goPopBox->SetActive(true);
  m_view.m_goPopSpin->SetLocalPosition(start);
  m_view.m_goPopSpin->SetScale(0);

  // Box 1 s, growth 0.3, move to the middle 0.5 and show 0.8 make 2.6 s; the flight adds 0.5.
  tween::Sequence(*this)
      .AppendInterval(1)
      .AppendCallback(this,
                      [this] {
                        m_view.m_goPopBox->SetActive(false);
                        m_view.m_goPopSpin->SetActive(true);
                      })
      .Append(tween::Scale(*m_view.m_goPopSpin, 1, 0.3f))
      .Append(tween::MoveLocal(*m_view.m_goPopSpin, {0, 0}, 0.5f).SetEase(Ease::InSine))
      .AppendCallback(this, [this] { m_view.m_goPopSpin->Require<Animator>().SetEnabled(true); })
      .AppendInterval(0.8f)
      .OnComplete(this, [this] { FlyToButton(); });
}

void PopBreakDialog::FlyToButton() {
  const auto* button = ButtonSpin::spinInGame();
  // With no spin button to fly to, it lands at once, so that the dialog still closes.
  if (!button) return Land();
  tween::Move(*m_view.m_goPopSpin, button->node().Position(), 0.5f)
      .SetEase(Ease::OutSine)
      .OnComplete(this, [this] { Land(); });
}

void PopBreakDialog::Land() {
  if (auto* button = ButtonSpin::spinInGame()) button->Active();
  m_bShowingBox = false;
  UIMgr::current()->CloseUIDialog(eUIClassName::PopBreakDialog);
}

}  // namespace patience
