// The start dialog's small cards: the two tables, and the runs that each difficulty asks for.

#include "engine/services.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "gameflow/start/spider_variant.h"
#include "gameflow/start/start_dialog.h"
#include "gameflow/start/start_thumbnail_card.h"

namespace patience {
namespace {

using Spider::CardDefine::Suit;
using Spider::CardDefine::Value;

constexpr float kFirstFinishedX = -20;
constexpr float kFinishedPitch = 8;
constexpr Vec2 kColumnCardPosition{0.8f, -3};
constexpr float kRunCardScale = 0.4f;

// Hands the suits out in turn: with two suits, cards 0 to 3 get suits 0, 1, 0, 1. The clamp keeps
// the divisor from being zero.
Suit SuitInTurn(int index, int suitCount) {
  return static_cast<Suit>(index % std::clamp(suitCount, 1, Spider::kSuitCount));
}

Value RandomValue() { return static_cast<Value>(Random().Range(0, Spider::kRunLength)); }

std::vector<Value> DistinctValues(size_t count) {
  std::vector<Value> values;
  // A repeated value is drawn again, so the loop ends only if there are at least `count` different
  // values. The ten Solitaire slots stay within that.
  while (values.size() < count) {
    const Value value = RandomValue();
    if (std::ranges::find(values, value) == values.end()) values.push_back(value);
  }
  return values;
}

}  // namespace

StartThumbnailCard& StartDialog::AddCard(Node& parent) const {
  return Instantiate(m_view.m_prefabThumbnailCard, parent).Require<StartThumbnailCard>();
}

void StartDialog::CreateSpiderThumbnailCards() {
  // The flag is tested and set in one go, so coming back to this page adds no second set of cards.
  if (std::exchange(m_bCreateSpiderCard, true)) return;
  // One card more than there are tiles: four tiles give five cards, at x -20, -12, -4, 4 and 12.
  // Several suits at index 0 show all five.
  for (size_t i = 0; i <= m_view.m_listSeqDifficultyToggles.size(); ++i) {
    m_listFinishCards.emplace_back(AddCard(*m_view.m_goFinishArea))
        ->node()
        .SetLocalPosition({kFirstFinishedX + kFinishedPitch * i, 0});
  }
  for (const auto& stack : m_view.m_listStacks) {
    m_listTableCards.emplace_back(AddCard(*stack))->node().SetLocalPosition(kColumnCardPosition);
  }
  for (int index = 0; index < std::ssize(m_view.m_listSeqCardArea); ++index) {
    Cards& cards = m_dicSeqCards[index];
    // Indexes 0 to 3 get 4, 5, 6 and 8 cards, the most that each tile shows.
    while (std::ssize(cards) < spider_variant::OfferedRuns(spider_variant::kFewestRuns + index)) {
      cards.emplace_back(AddCard(*m_view.m_listSeqCardArea[index]))->node().SetScale(kRunCardScale);
    }
  }
}

void StartDialog::RefreshThumbnailFinishAndExtraCards() {
  const auto showKings = [this](const Cards& cards, int shown) {
    for (int i = 0; i < std::ssize(cards); ++i) {
      cards[i]->RefreshCardSprite(SuitInTurn(i, SuitCount()), Value::King);
      cards[i]->node().SetActive(i < shown);
    }
  };
  // With several suits, one more run is finished in advance and one fewer is left to build.
  const bool oneSuit = SuitCount() == 1;
  // With one suit, index 2 shows 5 - 2 - 1 = 2 finished runs and its tile shows 6. With two suits,
  // index 1 shows 4, and its tile 5 - 1 = 4. For the choices on offer, the two add up to eight.
  showKings(m_listFinishCards,
            std::ssize(m_listFinishCards) - m_nSeqDifficulty - (oneSuit ? 1 : 0));
  for (const auto& [index, cards] : m_dicSeqCards) {
    showKings(cards, std::ssize(cards) - (oneSuit ? 0 : 1));
    const Toggle& choice = *m_view.m_listSeqDifficultyToggles[index];
    // Only a locked tile that is not the chosen one has its cards greyed.
    if (choice.interactable || choice.IsOn()) continue;
    for (const auto& card : cards) card->SetShaderGrey();
  }
}

void StartDialog::RefreshThumbnailTableCards() {
  for (int i = 0; i < std::ssize(m_listTableCards); ++i) {
    // Values are drawn afresh on each call and may repeat between columns.
    m_listTableCards[i]->RefreshCardSprite(SuitInTurn(i, SuitCount()), RandomValue());
  }
  RefreshIntro();
}

void StartDialog::RefreshIntro() {
  m_view.m_textIntroTitle->text = spider_variant::SuitsName(SuitCount());
}

void StartDialog::CreateSolitaireThumbnailCards() {
  if (std::exchange(m_bCreateSolitaireCard, true)) return;
  Nodes slots = m_view.m_goSolitaireTableCards;
  std::ranges::copy(m_view.m_goSolitaireExCards, std::back_inserter(slots));
  const std::vector<Value> values = DistinctValues(slots.size());
  for (size_t i = 0; i < slots.size(); ++i) {
    const auto suit = static_cast<Suit>(Random().Range(0, Spider::kSuitCount));
    m_listThumbCards.emplace_back(AddCard(*slots[i]))->RefreshCardSprite(suit, values[i]);
  }
}

}  // namespace patience
