#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/ease.h"
#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace patience {

class Graphic;
class Node;
struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle on a running animation; it owns nothing and may outlive it. A tween takes its start
/// value at its first update (after its delay), runs on inactive nodes too, and dies with its
/// target. The default ease is `OutQuad`; a sequence's is `Linear`.
///
///     tween::MoveLocal(card, {0, 0}, 0.2f).SetEase(Ease::OutSine).OnComplete(this, [this] {...});
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : m_state(std::move(state)) {}

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// `count` passes in all, or `kForever`.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetId(std::string id) const;
  /// Runs by real time, so at time scale 0 too.
  Tween SetRealTime() const;
  /// A callback is dropped when its owner is gone.
  Tween OnStart(const Object* owner, Action callback) const;
  Tween OnUpdate(const Object* owner, Action callback) const;
  Tween OnComplete(const Object* owner, Action callback) const;

  // Of a sequence. A tween is put in right after it is made, and belongs to the sequence then.
  /// After all that is in it so far.
  Tween Append(const Tween& next) const;
  /// Together with what was appended last.
  Tween Join(const Tween& other) const;
  Tween Insert(float atSeconds, const Tween& other) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(const Object* owner, Action callback) const;

  /// Whether it has neither finished nor been killed.
  bool IsActive() const;
  /// Stops it. With `complete` it first jumps to its end and calls back, unless it is endless.
  /// Nothing happens to one that is no longer active.
  void Kill(bool complete = false) const;

 private:
  template <class Fn>
  Tween With(Fn change) const;

  std::weak_ptr<TweenState> m_state;
};

namespace tween {

/// Calls `apply` with the eased progress. `begin`, if any, runs once before the first call.
Tween Custom(const Object& target, float duration, std::function<void(float)> apply,
             Action begin = {});
Tween Value(const Object& target, float from, float to, float duration,
            std::function<void(float)> set);
Tween Sequence(const Object& target);

Tween Move(Node& node, Vec2 world, float duration);
Tween MoveX(Node& node, float worldX, float duration);
Tween MoveY(Node& node, float worldY, float duration);
Tween MoveLocal(Node& node, Vec2 local, float duration);
Tween MoveLocalX(Node& node, float x, float duration);
Tween MoveLocalY(Node& node, float y, float duration);
Tween MoveAnchored(Node& node, Vec2 anchored, float duration);
Tween MoveAnchoredX(Node& node, float x, float duration);
Tween MoveAnchoredY(Node& node, float y, float duration);
Tween Scale(Node& node, Vec2 scale, float duration);
Tween Scale(Node& node, float scale, float duration);
Tween Size(Node& node, Vec2 sizeDelta, float duration);
/// To the angle as given, however many turns that takes.
Tween Rotate(Node& node, float degrees, float duration);
Tween RotateWorld(Node& node, float degrees, float duration);
Tween RotateY(Node& node, float degrees, float duration);
/// The opacity of a node with all below it.
Tween Fade(Node& node, float opacity, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Tint(Graphic& graphic, Color color, float duration);

/// Springs out by `punch` and back to the start. `vibrato` is swings a second, and `elasticity`
/// how far, from 0 to 1, it swings back past the start.
Tween PunchPosition(Node& node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Node& node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node& node, float degrees, float duration, int vibrato = 10,
                    float elasticity = 1);
/// Jitters about the start, ever less, and ends on it.
Tween ShakePosition(Node& node, float strength, float duration, int vibrato = 10);

/// Kills every tween and sequence of that target, or with that id.
void Kill(const Object& target, bool complete = false);
void KillById(std::string_view id, bool complete = false);
bool IsTweening(const Object& target);

/// Advances all tweens by this frame. The engine does so.
void UpdateAll();

}  // namespace tween
}  // namespace patience
