#pragma once

#include <string>

#include "engine/scene/component.h"

namespace patience {

/// A sound by name: "tap" is assets/sounds/tap.wav. An empty name is no sound.
struct SoundClip {
  std::string name;

  explicit operator bool() const { return !name.empty(); }
};

/// Plays clips, which may overlap.
class AudioSource final : public Component {
 public:
  void PlayOneShot(const SoundClip& clip, float volume = 1);
  bool IsPlaying() const;
  /// Cuts every sound that is still playing.
  void Stop();
};

}  // namespace patience
