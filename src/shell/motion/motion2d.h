#pragma once

#include "engine/core/event.h"
#include "engine/core/run_static.h"
#include "engine/scene/node.h"

namespace patience {

class SpriteRenderer;

/// Lets its sprite fall and bounce along the bottom of the screen. It disables itself when the
/// sprite has left sideways or has come to rest.
class Motion2d final : public Component {
 public:
  /// Raised every `Streaking` seconds, for whoever draws a trail.
  Event<Motion2d&> takeShotTime;

  static float Gravity() { return *sGravity; }
  static void SetGravity(float value) { sGravity = value; }
  float SpeedH() const { return mSpeedH; }
  void SetSpeedH(float value) { mSpeedH = value; }
  float SpeedV() const { return mSpeedV; }
  void SetSpeedV(float value) { mSpeedV = value; }
  /// The share of its speed that a bounce takes.
  float Damping() const { return mDamping; }
  void SetDamping(float value) { mDamping = value; }
  /// 0 for no shots.
  float Streaking() const { return mStreaking; }
  void SetStreaking(float value) { mStreaking = value; }
  bool Visible() const { return mVisible; }
  Vec2 LastShotPos() const { return mLastShotPos; }

  /// Makes it ready for another fall.
  void Reset();
  void TakeOneShot(Vec2 pos);
  bool ShouldTakeShot(Vec2 /*pos*/) const { return true; }

 private:
  static inline RunStatic<float> sGravity{-9.8f};
  /// From speed to the distance of one frame, however long that is.
  static constexpr float sRatio = 0.01f;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void MeetScreenEdges();

  float mSpeedH = 0;
  float mSpeedV = 0;
  float mDamping = 0.3f;
  float mStreaking = 0;
  float mStreakingDelata = 0;
  Vec2 mLastShotPos{0, 0};
  bool mVisible = true;
  Ref<SpriteRenderer> mRender;
};

}  // namespace patience
