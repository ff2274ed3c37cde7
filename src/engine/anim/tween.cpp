/*
 * Runs animations as shared states in one list, which handles reach through weak pointers. Each
 * frame adds its delta to every active top-level tween and seeks it to that time; a sequence in
 * turn seeks its members to their own local times. Seeking fires the callbacks and either applies
 * the eased progress or moves the members. A tween put into a sequence leaves the list and is then
 * driven, and kept alive, by the sequence.
 */
#include "engine/anim/tween.h"

#include "engine/core/console.h"
#include "engine/services.h"

namespace patience {

struct TweenState {
  struct Member {
    float at;
    std::shared_ptr<TweenState> tween;
  };

  Ref<const Object> target;
  std::string id;
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool realTime = false;
  Action begin, onStart, onUpdate, onComplete;
  std::function<void(float)> apply;  // none for a sequence
  std::vector<Member> members;
  float lastAppendedAt = 0;

  // Not owning: the sequence holds its members by shared pointer, and an owning pointer back would
  // make a cycle that is never freed.
  TweenState* sequence = nullptr;  // the one it belongs to
  double elapsed = 0;
  int pass = 0;
  bool begun = false;
  bool completed = false;
  bool killed = false;

  bool IsLive() const { return !killed && target && (!sequence || sequence->IsLive()); }
  bool IsActive() const { return IsLive() && !completed; }
  float Length() const { return delay + duration * std::max(loops, 1); }

  /// Brings it to `time` seconds after its start, calling back for what it passes.
  void Seek(double time) {
    constexpr double kTolerance = 1e-5;
    // The tolerance lets a start or end count as reached when rounding leaves the time a hair
    // short. It is taken off again below, so the progress shown is not shifted.
    time += kTolerance - delay;
    // A begun tween goes on even when the time is before its start: a yoyo sequence running
    // backward brings its members back to progress 0 this way.
    if (!IsLive() || (time < 0 && !begun)) return;
    if (!std::exchange(begun, true)) {
      if (onStart) onStart();
      if (!IsLive()) return;
      if (begin) begin();
    }
    const bool atEnd = loops >= 0 ? time >= double{duration} * loops : duration <= 0;
    if (atEnd && completed) return;
    time = std::max(time - kTolerance, 0.0);

    // With duration 0.5 and 3 loops, time 1.2 gives pass 2 at progress 0.4. The end stays in the
    // last pass at progress 1 rather than opening pass 3.
    const int wantedPass = atEnd ? std::max(loops, 1) - 1 : duration > 0 ? time / duration : 0;
    for (; pass < wantedPass; ++pass) {
      if (apply) continue;
      // A long frame may skip whole passes. A sequence plays each to its end, so that its members'
      // callbacks are not lost; a plain tween only counts them.
      Show(1);
      if (loopType == LoopType::Restart) RewindMembers();
    }
    Show(atEnd ? 1 : duration > 0 ? time / duration - pass : 0);
    if (onUpdate && IsLive()) onUpdate();
    if (std::exchange(completed, atEnd) || !atEnd) return;
    if (onComplete && IsLive()) onComplete();
  }

  void Show(float passProgress) {
    const bool backward = loopType == LoopType::Yoyo && pass % 2 == 1;
    const float progress = Evaluate(ease, backward ? 1 - passProgress : passProgress);
    if (apply) return apply(progress);
    for (size_t i = 0; i < members.size(); ++i) {
      // A copy, since a callback may add members and move the vector's storage.
      const Member member = members[backward ? members.size() - 1 - i : i];
      member.tween->Seek(double{progress} * duration - member.at);
    }
  }

  void RewindMembers() {
    // Last to first, so that where members change the same property, the start value of the
    // earliest is written last and stands.
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
      TweenState& tween = *member->tween;
      if (tween.begun && tween.apply && tween.IsLive()) tween.apply(0);
      tween.RewindMembers();
      tween.begun = tween.completed = false;
      tween.begin = nullptr;  // it keeps the start value of the first pass
      tween.pass = 0;
    }
  }
};

namespace {

RunStatic<std::vector<std::shared_ptr<TweenState>>> g_tweens;

Action Owned(const Object* owner, Action callback) {
  return callback ? Action(owner->Guard(std::move(callback))) : nullptr;
}

template <class Test>
void KillWhere(Test test, bool complete) {
  // Gathered first, because killing with completion runs callbacks, and these may add tweens to
  // the list being walked.
  std::vector<Tween> found;
  for (const auto& tween : *g_tweens) {
    if (!tween->sequence && test(*tween)) found.emplace_back(tween);
  }
  for (const Tween& tween : found) tween.Kill(complete);
}

}  // namespace

template <class Fn>
Tween Tween::With(Fn change) const {
  if (const auto state = m_state.lock()) change(*state);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](TweenState& self) { self.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](TweenState& self) { self.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return With([&](TweenState& self) {
    self.loops = count == 0 ? 1 : count;
    self.loopType = type;
  });
}

Tween Tween::SetId(std::string id) const {
  return With([&](TweenState& self) { self.id = std::move(id); });
}

Tween Tween::SetRealTime() const {
  return With([](TweenState& self) { self.realTime = true; });
}

Tween Tween::OnStart(const Object* owner, Action callback) const {
  return With([&](TweenState& self) { self.onStart = Owned(owner, std::move(callback)); });
}

Tween Tween::OnUpdate(const Object* owner, Action callback) const {
  return With([&](TweenState& self) { self.onUpdate = Owned(owner, std::move(callback)); });
}

Tween Tween::OnComplete(const Object* owner, Action callback) const {
  return With([&](TweenState& self) { self.onComplete = Owned(owner, std::move(callback)); });
}

Tween Tween::Insert(float atSeconds, const Tween& other) const {
  return With([&](TweenState& self) {
    const auto member = other.m_state.lock();
    if (!member) return;
    member->sequence = &self;
    self.members.push_back({atSeconds, member});
    // The length is read now, so a delay or loops set on the member later do not extend the
    // sequence. At 0.5, with delay 0.1, duration 0.2 and 2 loops, it ends at 1.0. An endless
    // member counts as one pass.
    self.duration = std::max(self.duration, atSeconds + member->Length());
  });
}

Tween Tween::Append(const Tween& next) const {
  return With([&](TweenState& self) { Insert(self.lastAppendedAt = self.duration, next); });
}

Tween Tween::Join(const Tween& other) const {
  return With([&](TweenState& self) { Insert(self.lastAppendedAt, other); });
}

Tween Tween::AppendInterval(float seconds) const {
  return With([&](TweenState& self) {
    self.lastAppendedAt = self.duration;
    self.duration += seconds;
  });
}

Tween Tween::AppendCallback(const Object* owner, Action callback) const {
  // An empty sequence has no length, so it completes as soon as its place is reached.
  return Append(tween::Sequence(*owner).OnComplete(owner, std::move(callback)));
}

bool Tween::IsActive() const {
  const auto state = m_state.lock();
  return state && state->IsActive();
}

void Tween::Kill(bool complete) const {
  With([&](TweenState& self) {
    if (!self.IsActive()) return;
    // Must come before the flag is set, as seeking a killed tween does nothing. The extra second
    // puts the time clearly past the end.
    if (complete && self.loops >= 0) self.Seek(self.Length() + 1);
    self.killed = true;
  });
}

namespace tween {

Tween Custom(const Object& target, float duration, std::function<void(float)> apply, Action begin) {
  const auto state = g_tweens->emplace_back(std::make_shared<TweenState>());
  state->target = &target;
  state->duration = std::max(duration, 0.f);
  state->apply = std::move(apply);
  state->begin = std::move(begin);
  return Tween(state);
}

Tween Sequence(const Object& target) { return Custom(target, 0, nullptr).SetEase(Ease::Linear); }

void Kill(const Object& target, bool complete) {
  KillWhere([&](const TweenState& tween) { return tween.target == &target; }, complete);
}

void KillById(std::string_view id, bool complete) {
  KillWhere([&](const TweenState& tween) { return tween.id == id; }, complete);
}

bool IsTweening(const Object& target) {
  return std::ranges::any_of(*g_tweens, [&](const auto& tween) {
    return !tween->sequence && tween->target == &target && tween->IsActive();
  });
}

void UpdateAll() {
  auto& tweens = *g_tweens;
  // Callbacks may append tweens, which then wait for the next frame. Nothing is erased until the
  // loop is over, so the indices hold, and the reference below is to the state itself, not to its
  // slot in the vector.
  for (size_t i = 0, started = tweens.size(); i < started; ++i) {
    TweenState& tween = *tweens[i];
    if (tween.sequence || !tween.IsActive()) continue;
    tween.elapsed += tween.realTime ? Time::RealDelta() : Time::Delta();
    try {
      tween.Seek(tween.elapsed);
    } catch (...) {
      tween.killed = true;
      Console::PublishCurrentException();
    }
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->sequence || !tween->IsActive(); });
}

}  // namespace tween
}  // namespace patience
