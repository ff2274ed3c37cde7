/*
 * Builds clips out of guarded setters and time-sorted signals, and plays one clip at a time in a
 * late-frame step. Each step moves the clock, writes the tracks, raises the signals that have come
 * due, and only then loops, goes on to the next state or stops.
 */
#include "engine/anim/animator.h"

#include "engine/services.h"

namespace patience {
namespace {

float ValueAt(const Clip::Keys& keys, float time) {
  // Finds the first key later than `time`, so the keys must be sorted and not empty. Outside their
  // range the nearest key's value holds. With keys {0, 0} and {0.4, 1}, time 0.1 gives t = 0.25,
  // shaped by the later key's ease.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  const float t = (time - last.time) / (next->time - last.time);
  return Lerp(last.value, next->value, Evaluate(next->ease, t));
}

}  // namespace

Clip& Clip::Track(const Object& target, std::function<void(float)> set, Keys keys) {
  if (keys.empty()) return *this;
  m_length = std::max(m_length, keys.back().time);
  m_tracks.emplace_back(target.Guard(
      [set = std::move(set), keys = std::move(keys)](float time) { set(ValueAt(keys, time)); }));
  return *this;
}

Clip& Clip::Field(Node& node, float& field, Keys keys) {
  return Track(
      node, [&field](float value) { field = value; }, std::move(keys));
}

Clip& Clip::Scale(Node& node, Keys keys) {
  return Track(node, std::bind_front(&Node::SetScale, &node), std::move(keys));
}

Clip& Clip::Shown(Node& node, float from, float until) {
  // An endless span counts only up to its start; an infinite length would keep the clip from ever
  // ending.
  m_length = std::max(m_length, std::isinf(until) ? from : until);
  m_tracks.emplace_back(
      node.Guard([=, &node](float time) { node.SetActive(time >= from && time < until); }));
  return *this;
}

Clip& Clip::Signal(float time, std::string name, int argument) {
  m_length = std::max(m_length, time);
  m_signals.insert(std::ranges::upper_bound(m_signals, time, {}, &TimedSignal::time),
                   {time, std::move(name), argument});
  return *this;
}

Clip& Clip::Loop() {
  m_loop = true;
  return *this;
}

Clip& Clip::Then(std::string state) {
  m_next = std::move(state);
  return *this;
}

Animator& Animator::Add(std::string state, Clip clip) {
  if (m_clips.empty()) m_firstState = state;
  m_clips[std::move(state)] = std::move(clip);
  // The node may already be running when its first clip arrives, and then nothing else would start
  // it.
  if (IsRunning()) OnEnable();
  return *this;
}

void Animator::Play(const std::string& state, float progress) {
  const Clip& clip = m_clips.at(state);
  m_state = state;
  m_time = progress * clip.m_length;
  // A signal exactly at the starting time is still raised; earlier ones are skipped.
  m_nextSignal = std::ranges::lower_bound(clip.m_signals, m_time, {}, &Clip::TimedSignal::time) -
                 clip.m_signals.begin();
  m_playing = true;
  ++m_playCount;
  if (!IsRunning()) return;
  // Writes the first pose at once instead of leaving the old one until the next step.
  for (const auto& track : clip.m_tracks) track(m_time);
}

void Animator::OnEnable() {
  if (autoPlay && m_state.empty() && !m_clips.empty()) Play(m_firstState);
}

void Animator::OnDisable() {
  if (node().IsActive()) return;  // merely disabled: it goes on from here
  m_state.clear();
  m_playing = false;
}

void Animator::OnLateFrame() {
  if (!m_playing) return;
  const Clip& clip = m_clips.at(m_state);
  m_time += speed * (realTime ? Time::RealDelta() : Time::Delta());
  for (const auto& track : clip.m_tracks) track(std::min(m_time, clip.m_length));

  const int playCount = m_playCount;
  while (m_nextSignal < clip.m_signals.size() && clip.m_signals[m_nextSignal].time <= m_time) {
    const auto& signal = clip.m_signals[m_nextSignal++];
    On(signal.name).Raise(signal.argument);
    // A listener may have started another clip, even the same one again, so the local `clip` and
    // the time no longer belong together.
    if (m_playCount != playCount || !m_playing || !IsRunning()) return;
  }

  if (m_time < clip.m_length) return;
  if (clip.m_loop && clip.m_length > 0) {
    // Carries the overshoot over: at length 1, time 1.05 goes on from 0.05.
    m_time = std::fmod(m_time, clip.m_length);
    m_nextSignal = 0;
  } else if (!clip.m_next.empty()) {
    Play(clip.m_next);
  } else {
    m_playing = false;
  }
}

}  // namespace patience
