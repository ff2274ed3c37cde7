#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace patience {

/// A value at a time; `ease` shapes the way there from the key before.
struct Key {
  float time;
  float value;
  Ease ease = Ease::InOutSine;
};

/// An authored animation: tracks of keys, and named signals at given times. It lasts until its
/// last key or signal.
///
///     Clip().Scale(box, {{0, 0}, {0.4f, 1, Ease::OutBack}}).Signal(0.4f, "AppearOverCallBack")
class Clip {
 public:
  using Keys = std::vector<Key>;

  /// `set` is not called once `target` is gone.
  Clip& Track(const Object& target, std::function<void(float)> set, Keys keys);
  Clip& X(Node& node, Keys keys) { return Field(node, node.anchoredPosition.x, std::move(keys)); }
  Clip& Y(Node& node, Keys keys) { return Field(node, node.anchoredPosition.y, std::move(keys)); }
  Clip& Scale(Node& node, Keys keys);
  Clip& ScaleX(Node& node, Keys keys) { return Field(node, node.scale.x, std::move(keys)); }
  Clip& ScaleY(Node& node, Keys keys) { return Field(node, node.scale.y, std::move(keys)); }
  Clip& Rotation(Node& node, Keys keys) { return Field(node, node.rotation, std::move(keys)); }
  Clip& RotationY(Node& node, Keys keys) { return Field(node, node.rotationY, std::move(keys)); }
  Clip& Opacity(Node& node, Keys keys) { return Field(node, node.opacity, std::move(keys)); }
  /// Keeps the node active from `from` seconds on, until `until`, and inactive otherwise.
  Clip& Shown(Node& node, float from, float until = INFINITY);
  Clip& Signal(float time, std::string name, int argument = 0);
  Clip& Loop();
  /// The state that follows when this one has ended.
  Clip& Then(std::string state);

  float Length() const { return m_length; }

 private:
  friend class Animator;

  struct TimedSignal {
    float time;
    std::string name;
    int argument;
  };

  Clip& Field(Node& node, float& field, Keys keys);

  std::vector<std::function<void(float time)>> m_tracks;
  std::vector<TimedSignal> m_signals;
  float m_length = 0;
  bool m_loop = false;
  std::string m_next;
};

/// Plays one of its named clips at a time, while it is running. The state added first starts by
/// itself, unless `autoPlay` is off, and again whenever the node is reactivated.
class Animator final : public Component {
 public:
  float speed = 1;
  bool autoPlay = true;
  bool realTime = false;

  Animator& Add(std::string state, Clip clip);
  /// From the start, or from a fraction of its length. Throws for an unknown state.
  void Play(const std::string& state, float progress = 0);
  void Stop() { m_playing = false; }
  bool IsPlaying() const { return m_playing; }
  const std::string& State() const { return m_state; }

  /// The event that a signal of this name raises, with the signal's argument.
  Event<int>& On(const std::string& signal) { return m_events[signal]; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  std::map<std::string, Clip> m_clips;
  std::map<std::string, Event<int>> m_events;
  std::string m_firstState;
  std::string m_state;
  float m_time = 0;
  size_t m_nextSignal = 0;
  int m_playCount = 0;  // tells when a signal's listener has started another clip
  bool m_playing = false;
};

}  // namespace patience
