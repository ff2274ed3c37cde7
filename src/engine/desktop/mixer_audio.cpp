/*
 * Plays sound files on a fixed set of mixer voices, loading each file at its first Play and
 * keeping it until destruction. When the device does not open, m_open stays false and the other
 * methods do nothing.
 */
#include "engine/desktop/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <fmt/format.h>

#include "engine/core/console.h"

namespace patience {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 24;
constexpr int kAllVoices = -1;
constexpr int kFadeOutMilliseconds = 15;  // a hard cut clicks

// The sound library prints each step of a failed search for a device; the one line that matters
// comes from SDL.
void Hush(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

MixerAudio::MixerAudio() {
  snd_lib_error_set_handler(Hush);
  m_open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
  // Null brings back ALSA's default handler.
  snd_lib_error_set_handler(nullptr);
  if (m_open) {
    Mix_AllocateChannels(kVoices);
  } else {
    Console::Warning(fmt::format("Playing without sound: {}", SDL_GetError()));
  }
}

MixerAudio::~MixerAudio() {
  // Chunks must be freed while the mixer is still open.
  m_sounds.clear();
  if (m_open) Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::Play(const std::filesystem::path& file, float volume) {
  if (!m_open) return;
  const auto [sound, isNew] = m_sounds.try_emplace(file);
  // A failed load stays in the map as null, so the file is not read again at each Play.
  if (isNew) sound->second.reset(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
  // This is -1 when all voices are busy, and the new sound is then dropped.
  const int voice = Mix_GroupAvailable(kAllVoices);
  if (!sound->second || voice < 0) return;
  // A volume of 0.5 becomes 64 of 128.
  Mix_Volume(voice, volume * MIX_MAX_VOLUME);
  Mix_PlayChannel(voice, sound->second.get(), 0);
}

void MixerAudio::StopAll() {
  if (m_open) Mix_FadeOutChannel(kAllVoices, kFadeOutMilliseconds);
}

bool MixerAudio::IsPlaying() const { return m_open && Mix_Playing(kAllVoices) > 0; }

}  // namespace patience
