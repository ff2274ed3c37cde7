/*
 * Makes a paper jump about its resting place for 0.3 seconds, then puts it back and reports.
 */
#include "rewards/sign_in/daily_sign_paper_animation.h"

#include "engine/services.h"

namespace patience {
namespace {

constexpr float kShakeSeconds = 0.3f;
constexpr float kPace = 2;
constexpr float kJumpInterval = 0.02f;
constexpr Vec2 kItemPos[] = {{-2, -2}, {-1, -2}, {1, 2},  {2, 2}, {2, -2},
                             {2, 2},   {2, 0},   {-2, 0}, {0, 2}};

}  // namespace

void DailySignPaperAnimation::StartShake(FinishCallback call) {
  shakeFinishCall = std::move(call);
  bUpdate = true;
  After(kShakeSeconds, [this] { StopShake(); });
}

void DailySignPaperAnimation::OnFrame() {
  if (!bUpdate) return;
  // Time runs at double pace, so jumps are at least 0.01 seconds apart; at 60 frames a second that
  // is one every frame.
  time += kPace * Time::Delta();
  if (time < kJumpInterval) return;
  time = 0;
  // Offset from basePos, so the jumps do not add up.
  node().SetLocalPosition(basePos + kItemPos[Random().Range(0, int(std::size(kItemPos)))]);
}

void DailySignPaperAnimation::StopShake() {
  bUpdate = false;
  node().SetLocalPosition(basePos);
  CallOnce(shakeFinishCall);
}

}  // namespace patience
