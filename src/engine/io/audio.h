#pragma once

#include <filesystem>

namespace patience {

/// Plays sound files, any number at once.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void Play(const std::filesystem::path& file, float volume) = 0;
  virtual void StopAll() = 0;
  virtual bool IsPlaying() const = 0;
};

}  // namespace patience
