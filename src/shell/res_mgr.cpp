/*
 * Builds the tables of card art, thumbnails and sounds in the constructor and answers lookups from
 * them by index. The position in a table stands for the grade, rank, suit or sound, so the order
 * in which the tables are filled matters. Trophies, bonus box sprites and backgrounds outside the
 * thumbnail table are fetched from asset bundles by name instead. Choosing a win animation reads
 * the player's storage and preferences, and it changes stored state: a forced choice is used up.
 */
#include "shell/res_mgr.h"

#include "data/storage/player_storage_mgr.h"
#include "data/storage/vo_resources_loader.h"
#include "data/vo_const.h"
#include "engine/services.h"

namespace patience {
namespace {

// The first court rank. Subtracting it turns ranks 11 to 13 into the indices 0 to 2 of a court
// table.
constexpr int kJack = 11;
// Both the number of trophy icons before they repeat and the number of levels in a block that
// shares a base tier.
constexpr int kTrophyCount = 52;

/// The sprites named `prefix` and a number, from `first` to `last`.
std::vector<Sprite> Numbered(const std::string& prefix, int first, int last) {
  std::vector<Sprite> sprites;
  // Both ends are included: 1 to 13 gives 13 sprites, and a last number below the first gives
  // none.
  for (int n = first; n <= last; ++n) sprites.emplace_back(prefix + std::to_string(n));
  return sprites;
}

ResMgr::CardGradeInfo GradeSprites(int grade) {
  const std::string folder = fmt::format("faces/{}/", grade);
  // Filled by position, so this list has to follow the order of the fields in CardGradeInfo.
  // Neighbours share a type, and swapping two of them would still compile but show the wrong art.
  return {grade,
          Sprite(folder + "front"),
          Numbered(folder + "rank_", 1, 13),
          Numbered(folder + "rank_large_", 1, 13),
          Numbered(folder + "suit_", 1, 4),
          Numbered(folder + "suit_large_", 1, 4),
          Numbered(folder + "pip_", 1, 4),
          Numbered(folder + "pip_large_", 1, 4),
          Numbered(folder + "court_red_", kJack, 13),
          Numbered(folder + "court_black_", kJack, 13),
          Sprite(folder + "preview")};
}

/// `names` are in the order of the enumeration.
template <class Sound>
std::vector<SoundGroup<Sound>> Sounds(std::initializer_list<const char*> names) {
  std::vector<SoundGroup<Sound>> groups;
  // The size before the push is the new element's index and becomes its type: "move", third among
  // the card sounds, gets 2. The getters index with that same value, so a name put in the middle
  // shifts those after it.
  for (const char* name : names) groups.push_back({static_cast<Sound>(groups.size()), {name}});
  return groups;
}

Sprite FromBundle(std::string_view bundle, std::string_view name) {
  return VoResourcesLoader::GetInstance().LoadAsset<Sprite>(bundle, name);
}

/// From 1 to `count`, and round again.
int Cycle(int n, int count) { return (n - 1) % count + 1; }

}  // namespace

ResMgr::ResMgr()
    : m_spriteBackgroundThumbnails(Numbered("backgrounds/", 0, kBackgroundCount - 1)),
      m_spriteCardbackThumbnails(Numbered("backs/", 0, kCardBackCount - 1)),
      m_spriteWinAnimationThumbnails(Numbered("wins/", 0, ConstData::kWinAnimationCount - 1)),
      m_spriteMedalSmallIcon(Numbered("items/medal_", 0, 3)),
      m_basicSounds(Sounds<BasicSound>({"tap", "open_dialog", "close_dialog"})),
      m_cardSounds(Sounds<CardSound>({"deal_cards", "deal_one_row", "move", "error", "hint",
                                      "finish_one_row", "win_animation"})),
      m_effectSounds(Sounds<EffectSound>({"add_coin",
                                          "reduce_coin",
                                          "knock_seal",
                                          "game_win_dialog",
                                          "new_record",
                                          "level_up",
                                          "get_crown",
                                          "crown_fly",
                                          "get_medal",
                                          "use_magic_wand",
                                          "get_card_face",
                                          "spin_loop",
                                          "spin_stop",
                                          "open_box",
                                          "get_player_exp",
                                          "get_daily_cell_exp",
                                          "get_daily_total_exp",
                                          "show_daily_signed",
                                          "add_exp",
                                          "flip_ad_card"})) {
  // Grade 1 has to land at index 0, because Grade() subtracts 1.
  for (int grade = 1; grade <= kGradeCount; ++grade)
    m_cardGradeInfos.push_back(GradeSprites(grade));
}

Sprite ResMgr::GetCardNumberSprite(int nNumber, ConstData::eCardSuit, int grade,
                                   bool bLarge) const {
  const CardGradeInfo& info = Grade(grade);
  // Rank 1 is at index 0. The suit has no part in the choice.
  return (bLarge ? info.spriteCardLargeNumber : info.spriteCardNormalNumber).at(nNumber - 1);
}

Sprite ResMgr::GetCardMainSuitSprite(int nNumber, ConstData::eCardSuit eSuit, int grade,
                                     bool bLarge) const {
  const CardGradeInfo& info = Grade(grade);
  const int suit = static_cast<int>(eSuit);
  if (nNumber >= kJack && !info.spriteCardRedHead.empty()) {
    // Odd suit values take the black pictures and even ones the red. Rank 12 reads index 1, and
    // bLarge makes no difference here.
    return (suit % 2 ? info.spriteCardBlackHead : info.spriteCardRedHead).at(nNumber - kJack);
  }
  return (bLarge ? info.spriteCardLargeMainSuit : info.spriteCardNormalMainSuit).at(suit - 1);
}

// The rank is ignored, so a court card gets its plain suit here, unlike in GetCardMainSuitSprite.
Sprite ResMgr::GetCardThumbnailSuitSprite(int, ConstData::eCardSuit eSuit, int grade,
                                          bool bLarge) const {
  const CardGradeInfo& info = Grade(grade);
  return (bLarge ? info.spriteCardLargeThumbnailSuit : info.spriteCardNormalThumbnailSuit)
      .at(static_cast<int>(eSuit) - 1);
}

Sprite ResMgr::GetGameRewardIcon(eGameDealType type, bool bToday) const {
  // Entries 0, 1 and 2 are the star, the silver crown and the crown. bToday matters only for a
  // type other than Play.
  return m_spriteGameRewardIcons[type == eGameDealType::Play ? 0 : bToday ? 2 : 1];
}

Sprite ResMgr::GetTrophyIconByLevel(int nLevel) const {
  // Cycle needs a number from 1 on, so lower levels are raised to 1. Level 52 has icon 52, and
  // level 53 has icon 1 again.
  return FromBundle(VoConst::kAssetBundleLevelTrophyIcons,
                    fmt::format("level_trophy_b{}", Cycle(std::max(nLevel, 1), kTrophyCount)));
}

Sprite ResMgr::GetTrophyBaseByLevel(int nLevel) const {
  constexpr int kVariants = 4;
  constexpr int kTiers = 7;
  constexpr int kFirstHigherTier = 4;
  if (nLevel <= kTrophyCount) return {};
  // Levels 53 to 104 are block 1, and 105 to 156 are block 2.
  const int block = (nLevel - 1) / kTrophyCount;
  // Blocks 1 to 7 are their own tier. Later ones stay within 1 to 6, so block 8 has tier 8 % 6 + 1
  // = 3.
  const int tier = block <= kTiers ? block : block % (kTiers - 1) + 1;
  // Level 210 is in block 4 and has variant 209 % 4 + 1 = 2, so it takes TrophyBase_2_4 from the
  // higher bundle.
  return FromBundle(tier >= kFirstHigherTier ? VoConst::kAssetBundleLevelTrophyIconsHigher
                                             : VoConst::kAssetBundleLevelTrophyIcons,
                    fmt::format("TrophyBase_{}_{}", Cycle(nLevel, kVariants), tier));
}

Sprite ResMgr::GetBackgroundSprite(int index, std::string_view resourceName) const {
  // This name gets the member sprite whatever the index is, and no bundle is asked.
  if (resourceName == "shopitem_bg_0") return m_spriteBackgroundSprite;
  return GetGameBackGround(fmt::format("{}{:02}", VoConst::kAssetBundleGameBackgroundUI, index),
                           resourceName);
}

Sprite ResMgr::GetGameBackGround(std::string_view abName, std::string_view resName) const {
  // A background is its own thumbnail, so the one-picture bundles share the thumbnails' folder.
  for (int index = 0; index < kBackgroundCount; ++index) {
    // Both names must carry the same index, which is padded to two digits in the bundle's name
    // only: a bundle ending in 07 goes with shopitem_bg_7. Other pairs are left to the bundle.
    if (abName == fmt::format("{}{:02}", VoConst::kAssetBundleGameBackgroundUI, index) &&
        resName == fmt::format("shopitem_bg_{}", index)) {
      return m_spriteBackgroundThumbnails[index];
    }
  }
  return FromBundle(abName, resName);
}

Sprite ResMgr::GetBonusBoxSprite(std::string_view spriteName) const {
  return FromBundle(VoConst::kAssetBundleBonusBox, spriteName);
}

const Prefab* ResMgr::GetBonusBoxPrefab(std::string_view prefabName) const {
  const auto found = m_bonusBoxPrefabs.find(prefabName);
  // The pointer leads into the map and holds until that entry is removed.
  return found == m_bonusBoxPrefabs.end() ? nullptr : &found->second;
}

// Each call decides anew, so a caller that needs both the index and its template should call this
// once and look the template up by the result.
int ResMgr::GetWinAnimationIndex() {
  auto& storage = PlayerStorageMgr::S();
  // -1 stands for no forced choice. It is written back before returning, so a forced animation
  // holds for a single call.
  if (const int forced = storage.forcedWinAnimation(); forced != -1) {
    storage.set_forcedWinAnimation(-1);
    return forced;
  }
  std::vector<int> selected;
  for (int i = 0; i < ConstData::kWinAnimationCount; ++i) {
    if (Prefs().GetInt(fmt::format("keyAnimSelect_{}", i)) == 1) selected.push_back(i);
  }
  // With nothing selected, animation 0 is played.
  return selected.empty() ? 0 : selected[Random().Range(0, static_cast<int>(selected.size()))];
}

}  // namespace patience
