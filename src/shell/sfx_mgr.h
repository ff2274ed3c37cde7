#pragma once

#include "engine/scene/audio_source.h"
#include "framework/singleton.h"

namespace patience {

enum class BasicSound { Tap, OpenDialog, CloseDialog };

enum class CardSound { DealCards, DealOneRow, Move, Error, Hint, FinishOneRow, WinAnimation };

enum class EffectSound {
  AddCoin,
  ReduceCoin,
  KnockSeal,
  GameWinDialog,
  NewRecord,
  LevelUp,
  GetCrown,
  CrownFly,
  GetMedal,
  UseMagicWand,
  GetCardFace,
  SpinLoop,
  SpinStop,
  OpenBox,
  GetPlayerExp,
  GetDailyCellExp,
  GetDailyTotalExp,
  ShowDailySigned,
  AddExp,
  FlipADCard
};

/// Plays sound effects on the interface root, when the player has sound on.
class SFXMgr final : public Halvo::TSingleton<SFXMgr> {
 public:
  void Basic(BasicSound type);
  void Card(CardSound type);
  void Effect(EffectSound type);
  void PlaySound(const SoundClip& audioClip);
  /// Cuts every sound that is still playing.
  void Stop();

 private:
  AudioSource* FindSource();

  Ref<AudioSource> m_audioSource;
};

}  // namespace patience
