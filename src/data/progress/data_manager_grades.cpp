/*
 * Keeps a grade for each card in the preferences and raises one card at a time. The highest stored
 * grade and the number of cards that have it decide which grade is on sale; the count of cards
 * already at that grade decides the price. UpgradeARandomCard writes one card's grade and takes no
 * coins itself. Which grade is displayed is a separate choice, made through the selected card
 * face.
 */
#include <algorithm>

#include "data/progress/data_manager.h"
#include "engine/services.h"
#include "rewards/shop/shop_item.h"

namespace patience {
namespace {

constexpr int kRanks = 13;
constexpr int kKingOfSpades = 13;

std::string GradeKey(int cardId) { return fmt::format("keyCardGrade_{}", cardId); }

/// A stored grade for which there is no face counts as the nearest one.
int StoredGrade(int cardId) {
  return std::clamp(Prefs().GetInt(GradeKey(cardId), 1), 1, DataManager::kSupremeGrade);
}

/// The cost of the first step whose bound lies above the number of cards already raised.
int StepPrice(std::span<const int> bounds, std::span<const int> costs, int raised) {
  // With bounds 4 and 10, 3 raised cards give costs[0] and 4 give costs[1]. A count that reaches
  // the last bound needs one more cost than there are bounds.
  return costs[std::ranges::upper_bound(bounds, raised) - bounds.begin()];
}

/// The cards below `grade` in the first suit that has any.
std::vector<int> NextToRaise(int grade) {
  std::vector<int> cardIds;
  for (int cardId = 1; cardId <= DataManager::kDeckSize; ++cardId) {
    if (StoredGrade(cardId) < grade) cardIds.push_back(cardId);
    if (cardId % kRanks == 0 && !cardIds.empty()) break;
  }
  return cardIds;
}

}  // namespace

int DataManager::GetCardMaxGrade(int nNumber, ConstData::eCardSuit eSuit) const {
  // Ids run suit by suit from 1, so number 5 of suit 2 is card 18.
  return StoredGrade(nNumber + kRanks * (static_cast<int>(eSuit) - 1));
}

int DataManager::GetCardCurrentGrade(int nNumber, ConstData::eCardSuit eSuit) {
  const int selected = GetCurrentCardGroupGrade();
  // A card below the selected grade falls back to 1, not to its own: 2 against a selected 3 gives
  // 1.
  return GetCardMaxGrade(nNumber, eSuit) < selected ? 1 : selected;
}

int DataManager::GetCurrentCardGroupGrade() {
  const ShopItemCardFace* selected = GetSelectedShopCardFace();
  return selected ? selected->grade() : 1;
}

void DataManager::SelectCardGroupGrade(int grade) {
  const ShopItems& faces = GetAllShopCardFaces();
  for (const auto& face : faces) {
    if (face->IsAcquired()) face->set_status(ShopItem::ItemStatus::Normal);
  }
  // Must follow the loop, which would otherwise set this face back to Normal.
  faces.at(grade - 1)->set_status(ShopItem::ItemStatus::Selected);
}

int DataManager::GetMaxCardGroupGrade() const {
  int highest = 1;
  for (int cardId = 1; cardId <= kDeckSize; ++cardId) {
    highest = std::max(highest, StoredGrade(cardId));
  }
  return highest;
}

int DataManager::GetCardsOfMaxCardGroupGrade() const {
  return GetCardsOfCardGroupGrade(GetMaxCardGroupGrade());
}

int DataManager::GetCardsOfCardGroupGrade(int grade) const {
  int count = 0;
  for (int cardId = 1; cardId <= kDeckSize; ++cardId) count += StoredGrade(cardId) >= grade;
  return count;
}

int DataManager::GetUnlockingCardGroupGrade() const {
  // In a new deck every card has grade 1, so 2 is on sale. It stays 2 until the whole deck has it,
  // and then 3 follows.
  const int grade = GetMaxCardGroupGrade() + (GetCardsOfMaxCardGroupGrade() == kDeckSize);
  return grade > kSupremeGrade ? 0 : grade;
}

int DataManager::GetBuyCardFrontNeedCoin() const {
  const int grade = GetUnlockingCardGroupGrade();
  if (grade == 0) return 0;
  const int raised = GetCardsOfCardGroupGrade(grade);
  return grade == 2 ? StepPrice(GRADE2_CARD_INDEXES, GRADE2_CARD_COSTS, raised)
                    : StepPrice(GRADE3_CARD_INDEXES, GRADE3_CARD_COSTS, raised);
}

int DataManager::UpgradeARandomCard() {
  const int grade = GetUnlockingCardGroupGrade();
  if (grade == 0) return 0;
  int cardId = kKingOfSpades;  // the very first purchase
  if (GetMaxCardGroupGrade() > 1) {
    // Never empty, since the grade on sale is one that some card still lacks.
    const std::vector<int> candidates = NextToRaise(grade);
    cardId = candidates[Random().Range(0, static_cast<int>(candidates.size()))];
  }
  Prefs().SetInt(GradeKey(cardId), grade);
  Prefs().Save();
  return cardId;
}

}  // namespace patience
