/*
 * Lets the magic wand take one card out of the table and put it on a foundation. The steps are
 * chained by callbacks: DealMagicWand chooses the card, the knock lifts it and the cards above it,
 * OnCardMoveFinished closes the gap and turns it up, and a last delay lands it. m_magicWandInfo
 * exists from the choice to the landing; meanwhile OnFrame does nothing and a second wand is
 * refused. The block panel raised at the start is lowered at the landing.
 */
#include "shell/cards/card_helper.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"
#include "solitaire/game_manager.h"
#include "solitaire/magic_wand_behaviour.h"
#include "solitaire/rules/wand.h"

namespace patience {
namespace {

constexpr Vec2 kWandOffset{-20, 20};  // from the card, in canvas units
constexpr Vec2 kLift{0, 0.9f};
constexpr int kLiftedOrderStep = 2;
constexpr float kTurnDelay = 0.3f;
constexpr float kLandingDelay = 0.3f;

}  // namespace

// The wand counts as shown even when it is refused, so OfferWandOrLose declares the loss the next
// time. A refusal loses at once only if the dialog opened because no move was left.
void GameManager::UseMagicWand(bool bUsed) {
  m_bMagicWandIsShowed = true;
  if (bUsed) {
    SetLoseUI(false);
    DealMagicWand();
  } else if (std::exchange(m_bMagicWandOpenWhenFailed, false)) {
    SetLoseUI(true);
  }
}

void GameManager::DealMagicWand() {
  if (m_magicWandInfo) return;
  int column = Card::kNoColumn;
  const auto wanted = NextCollection(column);
  Card* card = wanted ? FindCard(*wanted) : nullptr;
  // Nothing has been changed up to here, so a failed search leaves the table playable.
  if (!card) return;
  UIMgr::current()->TriggerBlockPanel(true);
  // The wand's move is not recorded as a step, and the earlier steps would no longer fit the table
  // after it.
  stepInfos.clear();
  m_magicWandInfo = MagicWandInfo{.card = card, .destIndex = column};
  DoMagicWandAni(*card);
}

std::optional<CardInfo> GameManager::NextCollection(int& column) const {
  const auto choice = Solitaire::ChooseWandCard(Snapshot());
  if (!choice) return std::nullopt;
  column = choice->foundation;
  return CardHelper::Num2CardInfo(choice->face.Number());
}

Card* GameManager::NextCard(const CardInfo& cardInfo) const {
  const auto next = Solitaire::NextInSuit(Solitaire::Face(cardInfo.CardId()));
  return next ? FindCard(*CardHelper::Num2CardInfo(next->Number())) : nullptr;
}

Card* GameManager::FindCard(const CardInfo& cardInfo) const {
  for (const auto& card : allCards) {
    if (card->cardInfo().Equals(cardInfo)) return card.Get();
  }
  return nullptr;
}

bool GameManager::CanPull(const Card& card) const {
  return Solitaire::CanPull(Snapshot(), card.Face());
}

// For the card at index 2 of a column of five, the result is the cards at 3 and 4. Outside the
// columns it is empty.
CardList GameManager::CardsAbove(const Card& card) const {
  if (card.cardStatus() != CardStatus::Table) return {};
  const CardList& column = Cards(card.Place());
  return {std::find(column.begin(), column.end(), &card) + 1, column.end()};
}

void GameManager::DoMagicWandAni(Card& card) {
  Node& effect = PointAt(card, m_view.magicWandPrefab, kWandOffset);
  // The wand is held from the left, where the screen may end.
  if (card.node().Position().x < 0) effect.scale.x *= -1;
  // Guarded by the card: a game that ends meanwhile takes the knock with it.
  effect.Require<MagicWandBehaviour>().SetKnockOnCallback(
      card.Guard([this] { OnMagicWandKnock(); }));
}

void GameManager::OnMagicWandKnock() {
  if (!m_magicWandInfo) return;
  SFXMgr::S().Effect(EffectSound::UseMagicWand);
  MagicWandInfo& wand = *m_magicWandInfo;
  Card& card = *wand.card;

  // Lifted cards get DRAG_ORDER, then 2 more for each further card, which keeps their order among
  // themselves.
  int order = Card::DRAG_ORDER;
  const auto raise = [&](Card& raised, int restoreOrder) {
    wand.restoreCards.push_back(raised);
    wand.restoreOrders.push_back(restoreOrder);
    raised.SetOrder(std::exchange(order, order + kLiftedOrderStep), true);
  };
  raise(card, card.SortingOrder());
  // The cards above will each sit one place lower once the card is gone: orders 4 and 5 above a
  // card at 3 are restored as 3 and 4.
  for (const auto& above : CardsAbove(card)) raise(*above, above->SortingOrder() - 1);

  // A card from the stock or the waste has no column to be lifted out of, so the chain continues
  // directly.
  if (card.cardStatus() != CardStatus::Table) return OnCardMoveFinished(card);
  card.SetPos(card.oldPos() + kLift, true);
  card.eventMoveFinished.Add(this, &GameManager::OnCardMoveFinished);
}

void GameManager::OnCardMoveFinished(Card& card) {
  // Removed at once, so that later moves of this card do not start the chain again.
  card.eventMoveFinished.Remove(this, &GameManager::OnCardMoveFinished);
  card.eventFlipFinished.Add(this, &GameManager::OnCardFlipFinished);
  // Columns run downwards, so adding the gap moves the cards above up by the space the card took,
  // which is different for a face-down card.
  const Vec2 gap(0, card.isFront() ? FrontOffSetY() : table_layout::BACK_OFFSET_Y);
  for (const auto& above : CardsAbove(card)) {
    above->SetPos(above->oldPos() + gap, true,
                  std::max(0, above->SortingOrder() - Card::DRAG_ORDER));
  }
  if (card.isFront()) {
    // No flip will take place, so its handler is called directly to keep the chain going.
    OnCardFlipFinished(card);
  } else {
    card.SetFront(true, kTurnDelay);
  }
}

void GameManager::OnCardFlipFinished(Card& card) {
  card.eventFlipFinished.Remove(this, &GameManager::OnCardFlipFinished);
  MoveCardToDestWithDelay(card, kLandingDelay);
}

void GameManager::MoveCardToDestWithDelay(Card& card, float delay) {
  card.After(delay, [this, &card] {
    // Taking the info out ends the wand's turn and lets OnFrame run again. If it is already gone,
    // the landing is dropped.
    const auto wand = std::exchange(m_magicWandInfo, std::nullopt);
    if (!wand) return;
    UIMgr::current()->TriggerBlockPanel(false);
    for (size_t i = 0; i < wand->restoreCards.size(); ++i) {
      // The borrowed orders are given back before the card receives its new place.
      wand->restoreCards[i]->SetOrder(wand->restoreOrders[i], true);
    }
    card.SetStatus(CardStatus::Dest, wand->destIndex, 0, true);
  });
}

}  // namespace patience
