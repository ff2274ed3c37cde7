/*
 * Leads the player through the rewards of a win as a chain of tweens, with m_nStatus telling how a
 * tap is taken. Both prizes appear, a tap sends the star into its bar, a full bar opens the star
 * box, and then the experience flies to the top bar. Steps start one another from their completion
 * callbacks, so a tap hurries a step by completing its tween instead of calling the next step.
 * SetExpInfo has to come before the first frame, which already writes the amount.
 */
#include "gameflow/win/win_reward_dialog.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gameflow/bars/top_panel.h"
#include "gameflow/effects/slider_tween.h"
#include "gameflow/win/star_progress.h"
#include "rewards/star_box/star_box_reward_dialog.h"
#include "shell/res_mgr.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {
namespace {

constexpr Vec2 kScreenCentre{0, 0};
constexpr float kStepSeconds = 0.3f;
constexpr float kHoldSeconds = 0.2f;
constexpr float kStarFlightSeconds = 0.4f;
constexpr float kBoxFlightSeconds = 0.6f;
constexpr float kShowOffScale = 1.8f;
constexpr float kBoxScale = 3;

/// Adds to a sequence an icon's move to the middle of the screen, where it is shown large.
Tween AppendShowOff(const Tween& sequence, Node& icon) {
  // This and the next call act at once, while the sequence is being built, not when it reaches the
  // move.
  icon.SetScale(1);
  icon.SetAsLastSibling();
  return sequence.Append(tween::Move(icon, kScreenCentre, kStepSeconds).SetEase(Ease::Linear))
      .Join(tween::Scale(icon, kShowOffScale, kStepSeconds));
}

}  // namespace

void WinRewardDialog::SetExpInfo(int nAddExpValue, Vec2 targetPosition, Action callback) {
  m_nAddExpValue = nAddExpValue;
  m_vecTargetPosition = targetPosition;
  m_pCloseCallBack = std::move(callback);
}

void WinRewardDialog::OnFirstFrame() {
  m_view.m_buttonContinue->onClick.Add(this, &WinRewardDialog::onClickContinue);
  m_view.m_textExp->text = std::to_string(m_nAddExpValue) + " EXP";
  ShowStarProgress();
  m_view.m_textContinue->node().SetActive(false);
  Appear();
}

void WinRewardDialog::ShowStarProgress() {
  const StarProgress stars = StarProgress::Now();
  m_view.m_textCount->text = stars.Text();
  m_view.m_imageSliderBar->SetValue(stars.Fraction());
}

void WinRewardDialog::Appear() {
  m_nStatus = Status::Appearing;
  m_seqShowContinue = tween::Sequence(*this);
  const auto append = [this](Node& icon, Node& caption) {
    icon.SetScale(0);
    caption.SetScale(0);
    m_seqShowContinue.Append(tween::Scale(icon, 1, kStepSeconds))
        .Join(tween::Rotate(icon, 0, kStepSeconds))
        .Append(tween::Scale(caption, 1, kStepSeconds).SetEase(Ease::InOutBack));
  };
  // Both calls extend one sequence, so the experience waits for the star. Each takes 0.3 seconds
  // for the icon and 0.3 for the caption, 1.2 in all.
  append(*m_view.m_goStarIcon, m_view.m_textStar->node());
  append(*m_view.m_goExpIcon, m_view.m_textExp->node());
  m_seqShowContinue.OnComplete(this, [this] {
    m_view.m_textContinue->node().SetActive(true);
    m_nStatus = Status::WaitingForTap;
  });
}

void WinRewardDialog::onClickContinue() {
  switch (m_nStatus) {
    // Completing runs the callback that sets WaitingForTap, so this tap only ends the appearance
    // and the star needs another.
    case Status::Appearing: m_seqShowContinue.Kill(true); break;
    case Status::WaitingForTap: FlyStar(); break;
    // The member holds first the flight and then the filling of the bar, so each of the two takes
    // a tap of its own to hurry.
    case Status::StarFlying: m_seqShowStars.Kill(true); break;
    case Status::ExpFlying:
      m_seqShowExp.Kill(true);
      // SendExpToBar has run by now through the completion, and later taps have nothing left to
      // do.
      m_nStatus = Status::Done;
      m_view.m_buttonContinue->node().SetActive(false);
      break;
    case Status::Done: break;
  }
}

void WinRewardDialog::FlyStar() {
  m_nStatus = Status::StarFlying;
  m_view.m_textContinue->node().SetActive(false);
  m_view.m_textStar->node().SetActive(false);
  Node& star = *m_view.m_goStarIcon;
  // The hold of 0.2 seconds, 0.3 to the middle and 0.4 into the bar make 0.9 in all.
  m_seqShowStars = tween::Sequence(*this).AppendInterval(kHoldSeconds);
  AppendShowOff(m_seqShowStars, star)
      .Append(tween::Move(star, m_view.m_imageSliderStar->Position(), kStarFlightSeconds)
                  .SetEase(Ease::InBack))
      .Join(tween::Scale(star, 1, kStarFlightSeconds))
      .OnComplete(this, [this] { AddStar(); });
}

void WinRewardDialog::AddStar() {
  m_view.m_goStarIcon->SetActive(false);
  // A full count is not raised further. With 10 needed, 9 becomes 10 and opens the box, 10 stays
  // 10 and opens it too, and 4 becomes 5 and goes on to the experience.
  if (const StarProgress before = StarProgress::Now(); !before.IsFull()) {
    // The count goes up before the bar moves, so hurrying the animation does not lose the star.
    PlayerStorageMgr::S().set_starCount(before.stars + 1);
  }
  const StarProgress now = StarProgress::Now();
  m_seqShowStars = tween::Fill(*m_view.m_imageSliderBar, now.Fraction(), kStepSeconds)
                       .SetDelay(kStepSeconds)
                       .OnComplete(this, [this, now] {
                         ShowStarProgress();
                         now.stars == now.needed ? OpenStarBox() : FlyExp();
                       });
}

void WinRewardDialog::OpenStarBox() {
  m_view.m_goMask->SetActive(true);
  // As the mask's child the icon lies over the dimming, and it disappears with the mask when the
  // box dialog takes over at its position.
  m_view.m_goStarBoxIcon->SetParent(m_view.m_goMask.Get(), true);
  const Action closed = Guard([this] {
    ShowStarProgress();
    FlyExp();
  });
  tween::Scale(*m_view.m_goStarBoxIcon, kBoxScale, kBoxFlightSeconds);
  tween::Move(*m_view.m_goStarBoxIcon, kScreenCentre, kBoxFlightSeconds)
      .OnComplete(this, [this, closed] {
        m_view.m_goMask->SetActive(false);
        auto* box =
            UIMgr::current()->OpenUIDialog<StarBoxRewardDialog>(eUIClassName::StarBoxRewardDialog);
        // With no box dialog the chain goes on by itself; otherwise the experience would never
        // fly.
        box ? box->ShowBox(m_view.m_goStarBoxIcon->Position(), closed) : closed();
      });
}

void WinRewardDialog::FlyExp() {
  m_nStatus = Status::ExpFlying;
  m_view.m_textExp->node().SetActive(false);
  m_seqShowExp = tween::Sequence(*this);
  AppendShowOff(m_seqShowExp, *m_view.m_goExpIcon)
      .AppendInterval(kHoldSeconds)
      .Append(tween::Scale(*m_view.m_goExpIcon, 1, kHoldSeconds))
      .OnComplete(this, [this] { SendExpToBar(); });
}

void WinRewardDialog::SendExpToBar() {
  m_view.m_goExpIcon->SetActive(false);
  // This hides the sheet alone. The component sits on the root, so the timer below still runs.
  m_view.m_goDialog->SetActive(false);
  if (!TopPanel::Find()) return;
  const Sprite icon = ResMgr::S().GetExpIcon();
  UIMgr::current()->ShowTokensFlyAnimation(m_nAddExpValue, icon, m_view.m_goExpIcon->Position(),
                                           m_vecTargetPosition, icon.Size(), {});
  After(kStepSeconds, [this] {
    SFXMgr::S().Effect(EffectSound::AddExp);
    CallOnce(m_pCloseCallBack);
  });
}

}  // namespace patience
