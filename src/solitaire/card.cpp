/*
 * Moves cards between the piles, which belong to the GameManager along with the layout, the score
 * and the steps. A move takes the card off its old pile, with what that uncovers, then puts it at
 * the end of the new one, with what that pile calls for.
 */
#include "solitaire/card.h"

#include "engine/scene/box_collider.h"
#include "solitaire/game_manager.h"
#include "solitaire/rules/score.h"

namespace patience {

GameManager& Card::Table() { return *Ref<GameManager>(GameManager::Instance()); }

BoxCollider& Card::cardCollider() const { return *m_view.cardCollider; }

void Card::SetStatus(CardStatus status, int column, int addOrder, bool refresh) {
  Table().StopShake(node());
  LeavePile();
  // Has to stand between the two calls: LeavePile reads the old place and JoinPile the new one.
  m_place = {status, column};
  JoinPile(addOrder);
  if (refresh) Table().RefreshCards(true);
}

void Card::LeavePile() {
  if (m_place.status == CardStatus::None) return;
  GameManager& table = Table();
  CardList& pile = table.CardsAt(m_place);
  std::erase(pile, this);

  // The card is already erased, so back() is the one it lay on.
  if (m_place.status == CardStatus::Table && !pile.empty() && !pile.back()->isFront()) {
    pile.back()->SetFront(true, 0);
    // The flip goes into the latest step, so a move's step must be recorded before its cards
    // leave.
    if (!table.stepInfos.empty()) table.stepInfos.back().flippedCard = pile.back();
    table.ChangeScore(Solitaire::TABLE_ADD_SCORE);
  }
  const bool wasUndealt = m_place == Solitaire::kStock || m_place == Solitaire::kWaste;
  // Asked when, in a draw of three, this card was the last in both the stock and the waste.
  if (wasUndealt && table.DrawCount() == 3 && table.pileList.empty() && table.transList.empty()) {
    table.CheckAutoFinish();
  }
}

void Card::JoinPile(int addOrder) {
  if (m_place.status == CardStatus::None) return;
  GameManager& table = Table();
  CardList& pile = table.CardsAt(m_place);
  if (m_place.status == CardStatus::Trans && !pile.empty()) table.StopShake(pile.back()->node());
  pile.push_back(this);
  // Counts this card too, so its row in a column is size - 1.
  const int size = static_cast<int>(pile.size());

  switch (m_place.status) {
    case CardStatus::Pile:
      SetFrontImmediately(false, true);
      SetOrder(size, true);
      SetPos(table.Anchor(m_place).LocalPosition(), false);
      break;
    case CardStatus::Table:
      table.set_exchangeCount(0);
      SetOrder(size, true);
      SetPos(table.ColumnPosition(m_place.column, size - 1), true, addOrder);
      table.SetNextVoice(true, false);
      break;
    case CardStatus::Dest:
      table.set_exchangeCount(0);
      SetFront(true, 0);
      // Ordered by its number, not by the size of the pile.
      SetOrder(m_cardInfo.cardNum, true);
      SetPos(table.Anchor(m_place).LocalPosition(), true, addOrder, m_place.column);
      // The card is in its pile by now, so the check counts it.
      table.CheckWin();
      table.SetNextVoice(false, true);
      break;
    default:  // the waste, whose layout places it a frame later
      SetFront(true, 0);
  }
}

void Card::SetNextCard(Card* next) {
  nextCard = next;
  // A covered card can be touched only on the strip that still shows, the last one anywhere.
  const auto& area = next ? table_layout::kVisibleStrip : table_layout::kWholeCard;
  cardCollider().size = area.size;
  cardCollider().offset = area.offset;
}

CardList Card::GetSelfAndNextCards() {
  CardList group;
  // Follows the links, not the pile, from this card on; they must never form a ring, or this would
  // not end.
  for (Ref<Card> card = this; card; card = card->nextCard) group.push_back(card);
  return group;
}

}  // namespace patience
