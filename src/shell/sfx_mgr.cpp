/*
 * Looks up the clip for a sound type and plays it through the audio source of the "Canvas" node,
 * unless sound is off.
 */
#include "shell/sfx_mgr.h"

#include "data/storage/player_storage_mgr.h"
#include "shell/res_mgr.h"

namespace patience {

void SFXMgr::Basic(BasicSound type) { PlaySound(ResMgr::S().GetBasicSound(type)); }
void SFXMgr::Card(CardSound type) { PlaySound(ResMgr::S().GetCardSound(type)); }
void SFXMgr::Effect(EffectSound type) { PlaySound(ResMgr::S().GetEffectSound(type)); }

void SFXMgr::PlaySound(const SoundClip& audioClip) {
  if (!PlayerStorageMgr::S().isOpenSound()) return;
  if (AudioSource* source = FindSource()) source->PlayOneShot(audioClip);
}

void SFXMgr::Stop() {
  if (AudioSource* source = FindSource(); source && source->IsPlaying()) source->Stop();
}

AudioSource* SFXMgr::FindSource() {
  // Searches only while the reference is empty. Without a canvas, or a source on it, the result is
  // null and callers do nothing.
  if (const Node* canvas = m_audioSource ? nullptr : Scene::Find("Canvas")) {
    m_audioSource = canvas->Get<AudioSource>();
  }
  return m_audioSource.Get();
}

}  // namespace patience
