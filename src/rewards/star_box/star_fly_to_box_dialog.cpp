/*
 * Plays a star's way into the top bar in three stages, each started by the end of the one before:
 * PopOut, FlyToBox and Land. The first stage works in local space around the star's starting
 * point; the second moves it in world space, since its target lies in the top bar. That bar has to
 * be up for the last two stages, as it gives the target and takes the count.
 */
#include "rewards/star_box/star_fly_to_box_dialog.h"

#include "engine/services.h"
#include "engine/ui/button.h"
#include "gameflow/bars/top_panel.h"
#include "shell/screens/ui_mgr.h"

namespace patience {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kPunchSeconds = 0.02f;
constexpr float kFlightDelay = 0.1f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kLandingScale = 0.2f;
constexpr float kLandingAngle = 60;

}  // namespace

void StarFlyToBoxDialog::PopOut() {
  // The random factors make repeated stars differ a little: the drop lies between 50 and 70, the
  // scale between 0.56 and 0.63, the tilt between 8 and 9.
  const float drop = 100 * Random().Range(0.5f, 0.7f);
  const float scale = 0.7f * Random().Range(0.8f, 0.9f);
  const float tilt = 10 * Random().Range(0.8f, 0.9f);
  const float punch = Random().Range(0.1f, 0.2f);

  Node& star = *m_view.m_imageStar;
  star.SetScale(0);
  star.SetLocalPosition({0, 0});
  tween::Sequence(*this)
      .Append(tween::MoveLocal(star, {0, -drop}, kPopSeconds).SetEase(Ease::OutBack))
      .Join(tween::Scale(star, scale, kPopSeconds))
      .Join(tween::Rotate(star, tilt, kPopSeconds))
      .Append(tween::PunchScale(star, Vec2(punch), kPunchSeconds))
      .OnComplete(this, [this] { FlyToBox(); });
}

void StarFlyToBoxDialog::FlyToBox() {
  Node& star = *m_view.m_imageStar;
  const Vec2 box = Ref(TopPanel::Find())->starBoxButton().node().Position();
  tween::Sequence(*this)
      .AppendInterval(kFlightDelay)
      .Append(tween::Move(star, box, kFlightSeconds).SetEase(Ease::InBack))
      .Join(tween::Scale(star, kLandingScale, kFlightSeconds))
      .Join(tween::Rotate(star, kLandingAngle, kFlightSeconds))
      .OnComplete(this, [this] { Land(); });
}

void StarFlyToBoxDialog::Land() {
  m_view.m_imageStar->SetActive(false);
  Ref(TopPanel::Find())->AddOneStar();
  UIMgr::current()->CloseUIDialog(eUIClassName::StarFlyToBoxDialog);
}

}  // namespace patience
