/*
 * Passes each call to the Audio() service without saying which component asked, so IsPlaying and
 * Stop are not limited to this source's own clips.
 */
#include "engine/scene/audio_source.h"

#include "engine/io/asset_store.h"
#include "engine/io/audio.h"
#include "engine/services.h"

namespace patience {

void AudioSource::PlayOneShot(const SoundClip& clip, float volume) {
  if (clip) Audio().Play(Assets().Root() / "sounds" / (clip.name + ".wav"), volume);
}

bool AudioSource::IsPlaying() const { return Audio().IsPlaying(); }

void AudioSource::Stop() { Audio().StopAll(); }

}  // namespace patience
