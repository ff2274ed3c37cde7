#pragma once

#include <map>
#include <memory>

#include "engine/io/audio.h"

struct Mix_Chunk;

namespace patience {

/// Sound through SDL's mixer. Without an audio device it stays silent.
class MixerAudio final : public AudioOutput {
 public:
  MixerAudio();
  ~MixerAudio() override;

  void Play(const std::filesystem::path& file, float volume) override;
  void StopAll() override;
  bool IsPlaying() const override;

 private:
  bool m_open = false;
  std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> m_sounds;  // null: unreadable
};

}  // namespace patience
