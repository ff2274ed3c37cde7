/*
 * Turns card numbers into CardInfo values and looks up the sprites and colour for them. The
 * Num2CardInfo variants share Describe and differ in the grade they ask DataManager for; Spider's
 * cards are first converted to the same numbering. The sprite getters work from the finished
 * CardInfo.
 */
#include "shell/cards/card_helper.h"

#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "shell/res_mgr.h"

namespace patience {
namespace {

using ConstData::eCardSuit;

constexpr int kRanks = 13;
constexpr int kDeckSize = 52;

template <class GradeOf>
std::optional<CardInfo> Describe(int num, GradeOf gradeOf) {
  // Numbers outside the deck give an empty result, which callers must check.
  if (num < 1 || num > kDeckSize) return {};
  // Inverse of CardInfo::CardId: 25 gives suit 24 / 13 + 1 = 2, Heart, and rank 24 % 13 + 1 = 12,
  // the queen.
  const auto suit = static_cast<eCardSuit>((num - 1) / kRanks + 1);
  const int rank = (num - 1) % kRanks + 1;
  // The print size is captured here, so a CardInfo made earlier keeps the old one when the setting
  // changes.
  return CardInfo{gradeOf(rank, suit), suit, rank, PlayerStorageMgr::S().isLargerTextCard()};
}

}  // namespace

std::optional<CardInfo> CardHelper::Num2CardInfo(int num) {
  return Describe(num, [](int rank, eCardSuit suit) {
    return DataManager::S().GetCardCurrentGrade(rank, suit);
  });
}

std::optional<CardInfo> CardHelper::Num2CardInfoForShopCardFace(int num) {
  return Describe(
      num, [](int rank, eCardSuit suit) { return DataManager::S().GetCardMaxGrade(rank, suit); });
}

CardInfo CardHelper::GenerateCardInfoResForSpider(Spider::CardDefine::Value value,
                                                  Spider::CardDefine::Suit suit) {
  // Suit and value count from 0 here: suit 1 with value 11 gives 13 + 11 + 1 = 25. A result
  // outside 1 to 52 makes value() throw.
  return Num2CardInfo(static_cast<int>(suit) * kRanks + static_cast<int>(value) + 1).value();
}

Sprite CardHelper::GetCardNumberSprite(const CardInfo& info) {
  return ResMgr::S().GetCardNumberSprite(info.cardNum, info.cardSuit, info.cardGrade, info.isLarge);
}

Color CardHelper::GetCardNumColor(const CardInfo& info) {
  constexpr Color kRed{1, 0, 0, 1};
  // Indexed by eCardSuit, whose None comes first and takes white; the order must match the enum.
  constexpr Color kBySuit[] = {kWhite, kBlack, kRed, kBlack, kRed};
  return kBySuit[static_cast<int>(info.cardSuit)];
}

Sprite CardHelper::GetCardSuitSprite(const CardInfo& info, bool isBigSuit) {
  const auto lookup =
      isBigSuit ? &ResMgr::GetCardMainSuitSprite : &ResMgr::GetCardThumbnailSuitSprite;
  return (ResMgr::S().*lookup)(info.cardNum, info.cardSuit, info.cardGrade, info.isLarge);
}

Sprite CardHelper::GetCardFrontBGSprite(const CardInfo& info) {
  return ResMgr::S().GetCardFrontBGSprite(info.cardGrade);
}

}  // namespace patience
