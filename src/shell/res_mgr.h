/*
 * Keeps the art and sound tables as members, filled by the constructor or by the initialisers
 * here, and reads them through short getters. Callers count ranks, suits of card art and grades
 * from 1 while the tables count from 0, and the lookups make the shift. Thumbnails, medals and
 * particle suits take the table's own index. The public templates have to be assigned before their
 * getters are of use. Sprites and clips are returned by value, but templates as references or
 * pointers into this object.
 */
#pragma once

#include <array>
#include <map>
#include <vector>

#include "data/const_data.h"
#include "engine/draw/sprite.h"
#include "framework/singleton.h"
#include "gameflow/game_types.h"
#include "shell/sfx_mgr.h"

namespace patience {

// Ties a value of a sound enumeration to its clip. The getters find a group by its position and do
// not compare its type.
template <class Sound>
struct SoundGroup {
  Sound type;
  SoundClip audioClip;
};
using BasicSounGroup = SoundGroup<BasicSound>;
using CardSoundGroup = SoundGroup<CardSound>;
using EffectSoundGroup = SoundGroup<EffectSound>;

/// Hands out the shared art and sounds. A sprite costs nothing until it is drawn. An index that a
/// table does not have throws; a missing asset of a bundle is none.
class ResMgr final : public Halvo::TMonoSingleton<ResMgr> {
 public:
  // Raising this needs a folder of faces for each added grade, since the constructor names sprites
  // for them all.
  static constexpr int kGradeCount = 21;
  // Also the number of backgrounds that GetGameBackGround recognises by name and answers from the
  // thumbnails.
  static constexpr int kBackgroundCount = 53;
  static constexpr int kCardBackCount = 49;

  // The art of one grade. As built by GradeSprites, the rank tables have 13 entries, the suit
  // tables 4, and the court tables 3, beginning at rank 11.
  struct CardGradeInfo {
    int grade = 0;
    Sprite spriteCardFrontBG;
    std::vector<Sprite> spriteCardNormalNumber, spriteCardLargeNumber;
    std::vector<Sprite> spriteCardNormalMainSuit, spriteCardLargeMainSuit;
    std::vector<Sprite> spriteCardNormalThumbnailSuit, spriteCardLargeThumbnailSuit;
    std::vector<Sprite> spriteCardRedHead, spriteCardBlackHead;  // empty without court pictures
    Sprite spriteUnlockedPreview;
  };

  /// How an image is shaded.
  struct Material {
    bool grey = false;
  };

  ResMgr();

  // The templates, which the scene sets.
  std::vector<Prefab> m_prefabWinAnimations;
  Prefab m_prefabParticleSuit;
  // The transparent comparison lets GetBonusBoxPrefab search by string_view without building a
  // string.
  std::map<std::string, Prefab, std::less<>> m_bonusBoxPrefabs;

  // Card art. A rank is from 1 to 13 and a grade from 1.
  Sprite GetCardNumberSprite(int nNumber, ConstData::eCardSuit eSuit, int grade, bool bLarge) const;
  // For ranks 11 to 13 this is the court picture if the grade has them, and otherwise the suit.
  Sprite GetCardMainSuitSprite(int nNumber, ConstData::eCardSuit eSuit, int grade,
                               bool bLarge) const;
  Sprite GetCardThumbnailSuitSprite(int nNumber, ConstData::eCardSuit eSuit, int grade,
                                    bool bLarge) const;
  Sprite GetCardFrontBGSprite(int grade) const { return Grade(grade).spriteCardFrontBG; }
  Sprite GetCardFrontUnlockedPreviewSprite(int grade) const {
    return Grade(grade).spriteUnlockedPreview;
  }

  // The enumeration's value is the index, so a value without a name in the constructor's list
  // throws.
  SoundClip GetBasicSound(BasicSound type) const { return m_basicSounds.at(int(type)).audioClip; }
  SoundClip GetCardSound(CardSound type) const { return m_cardSounds.at(int(type)).audioClip; }
  SoundClip GetEffectSound(EffectSound type) const {
    return m_effectSounds.at(int(type)).audioClip;
  }

  /// The sprite of a suit's particles; spades are 0.
  Sprite GetParticleSuitMaterial(int nSuit) const { return m_materialParticleSuits.at(nSuit); }
  /// A burst of particles, made for a canvas; it removes itself.
  const Prefab& GetParticleSuit() const { return m_prefabParticleSuit; }
  // Returned by value, so a caller may change its copy without affecting others.
  Material GetGreyMaterial() const { return {.grey = true}; }
  Sprite GetCoinIcon() const { return m_spriteCoin; }

  // Counted from 0, so the last background is 52.
  Sprite GetBackgroundThumbnail(int index) const { return m_spriteBackgroundThumbnails.at(index); }
  Sprite GetCardBackThumbnail(int index) const { return m_spriteCardbackThumbnails.at(index); }
  Sprite GetWinAnimationThumbnail(int index) const {
    return m_spriteWinAnimationThumbnails.at(index);
  }
  Sprite GetMedalSmallSprite(int nIndex) const { return m_spriteMedalSmallIcon.at(nIndex); }
  // The flag is the index: false reads the closed box and true the full one.
  Sprite GetStarBoxButtonSprite(bool bFinish) const { return m_spriteStarBoxButton[bFinish]; }
  Sprite GetStackSprite(bool bHintMove) const { return m_spriteStack[bHintMove]; }
  // Negated because the active picture is stored first, so true has to give index 0.
  Sprite GetPointsSprite(bool bActive) const { return m_spritePoints[!bActive]; }
  Sprite GetGameRewardIcon(eGameDealType type, bool bToday) const;
  // "items/exp" has to stay last in its array, and the three before it are picked by number in
  // GetGameRewardIcon.
  Sprite GetExpIcon() const { return m_spriteGameRewardIcons.back(); }

  Sprite GetTrophyIconByLevel(int nLevel) const;
  /// None below level 53.
  Sprite GetTrophyBaseByLevel(int nLevel) const;
  Sprite GetBackgroundSprite(int index, std::string_view resourceName) const;
  Sprite GetBonusBoxSprite(std::string_view spriteName) const;
  const Prefab* GetBonusBoxPrefab(std::string_view prefabName) const;
  Sprite GetGameBackGround(std::string_view abName, std::string_view resName) const;

  /// The forced animation, once; else one of the selected ones.
  int GetWinAnimationIndex();
  // This decides the index anew and can use up a forced animation. The scene has to set enough
  // templates for whichever index comes out, or at() throws.
  const Prefab& GetWinAnimation() { return m_prefabWinAnimations.at(GetWinAnimationIndex()); }

 private:
  // Grade 0 gives -1, which becomes a huge unsigned index and throws, as a grade past the end
  // does.
  const CardGradeInfo& Grade(int grade) const { return m_cardGradeInfos.at(grade - 1); }

  std::vector<CardGradeInfo> m_cardGradeInfos;
  // GetGameBackGround hands these out as full backgrounds too.
  std::vector<Sprite> m_spriteBackgroundThumbnails;
  std::vector<Sprite> m_spriteCardbackThumbnails;
  std::vector<Sprite> m_spriteWinAnimationThumbnails;
  std::vector<Sprite> m_spriteMedalSmallIcon;
  std::array<Sprite, 2> m_spriteStarBoxButton{Sprite("items/star_box_closed"),
                                              Sprite("items/star_box_full")};
  std::array<Sprite, 4> m_spriteGameRewardIcons{Sprite("items/star"), Sprite("items/crown_silver"),
                                                Sprite("items/crown"), Sprite("items/exp")};
  Sprite m_spriteCoin{"items/coin"};
  std::array<Sprite, 2> m_spriteStack{Sprite("table/stack"), Sprite("table/stack_hint")};
  // Counted from 0, unlike the suits of the card art, which start at 1.
  std::array<Sprite, 4> m_materialParticleSuits{Sprite("particles/spade"),
                                                Sprite("particles/heart"), Sprite("particles/club"),
                                                Sprite("particles/diamond")};
  std::array<Sprite, 2> m_spritePoints{Sprite("items/point_active"),
                                       Sprite("items/point_inactive")};
  // Returned by GetBackgroundSprite for "shopitem_bg_0"; it has the same sprite name as the first
  // thumbnail.
  Sprite m_spriteBackgroundSprite{"backgrounds/0"};
  std::vector<BasicSounGroup> m_basicSounds;
  std::vector<CardSoundGroup> m_cardSounds;
  std::vector<EffectSoundGroup> m_effectSounds;
};

}  // namespace patience
