/*
 * Turns taps and drags into moves. A tap looks up the card's place and lets the rules pick a
 * target. A drag lifts a run at the start, counts as a drag only past a minimum distance, and on
 * release either plays the run or puts it back. The lifted cards, their source column and the
 * current action are shared by the drag handlers, so an interrupted drag has to go through
 * PutBackPickedUpRun to leave them consistent. Both gestures find their column with
 * GetStackAtPoint.
 */
#include "engine/scene/camera.h"
#include "engine/scene/input.h"
#include "engine/services.h"
#include "framework/event_system.h"
#include "framework/log.h"
#include "shell/sfx_mgr.h"
#include "spider/rules/board/hit_test.h"
#include "spider/rules/moves/move_search.h"
#include "spider/spider_table.h"

namespace patience::Spider {
namespace {

constexpr float kFinishAfterDrop = 0.2f;

float ScreenY(const Node& node) { return Camera::WorldToScreen(node.Position()).y; }

// The column's run, cut to begin at `card` when that is part of it.
CardList RunFrom(const CardStack& stack, const SpiderCard& card) {
  // The later start wins: with a run from 3, card 5 gives 5 onward and card 1 gives 3 onward. A
  // card outside the column has a negative position and yields the whole run.
  return stack.GetCards(std::max(stack.GetTopOfSequentialRun(), stack.GetCardPos(card)));
}

}  // namespace

CardStack* SpiderTable::GetStackAtPoint(Vec2 pt) {
  const Vec2 cardSize = CardDefine::kCardSize * CardDefine::GetCardScaleByScreenWidth();
  const auto slot = SlotAt(pt.x, Screen::Width(), cardSize.x);
  if (!slot) return nullptr;
  CardStack& stack = GetStack(slot->column);
  const SpiderCard* last = stack.GetLastCard();
  const ColumnReach reach{.anchorY = ScreenY(stack.Anchor()),
                          .lastCardY = ScreenY(last ? last->node() : stack.Anchor()),
                          .hiddenCards = stack.GetCountOfHiddenCards(),
                          .cardHeight = cardSize.y};
  if (!reach.Contains(pt.y, m_bDraging)) return nullptr;
  // The neighbour can win only at the moment of release; until then the column under the pointer
  // counts.
  const bool assisted = m_bDraging && Input::WentUp() && slot->neighbour;
  return assisted ? &AssistDrop(stack, GetStack(*slot->neighbour)) : &stack;
}

// Needs m_selectedCard, which OnBeginDrag sets together with the dragging flag that leads here.
CardStack& SpiderTable::AssistDrop(CardStack& under, CardStack& neighbour) const {
  const auto target = [&](const CardStack& stack) {
    const SpiderCard* last = stack.GetLastCard();
    // An empty column reports rank -1 in place of a card's.
    return DropTarget{last ? last->Face().Rank() : -1,
                      glm::distance(stack.Anchor().Position(), m_selectedCard->node().Position())};
  };
  return PrefersNeighbour(target(under), target(neighbour), m_selectedCard->Face().Rank(),
                          under.Index() == _currentStack)
             ? neighbour
             : under;
}

void SpiderTable::OnClickCard(Vec2 position, SpiderCard& clickCard) {
  if (IsInputLocked() || (m_nGuideMoveStep != 0 && m_pGuideCard != &clickCard)) return;
  if (PlayGameOperationsInterstitial(Operation::clickCard, nullptr)) return;
  StopHint();
  Halvo::Send(Halvo::eGameMessage::TriggerLoseHint, false);

  CardStack* stack = GetStackAtPoint(position);
  // A tap on a card that can't be touched spreads or folds its column and is not treated as a
  // failed move.
  if (!clickCard.CanTouch() && stack && stack->Count() > 0) return stack->ToggleSpread();
  // A card of a completed run, or of the stock, goes nowhere.
  const auto place = Find(clickCard);
  if (!place) return RefuseTap(clickCard, stack);
  const Tap tap{*place, stack ? std::optional(stack->Index()) : std::nullopt, m_bRecording};
  const auto move = ChooseTapMove(Snapshot().columns, tap, m_previewClickCardMatchList);
  if (!move) return RefuseTap(clickCard, stack);
  MoveToStack(CardAt(move->from), GetStack(move->to));
  nextGuide();
}

void SpiderTable::RefuseTap(const SpiderCard& card, CardStack* stack) {
  Halvo::Log::i("no match stack!");
  if (!stack) return;
  SFXMgr::S().Card(CardSound::Error);
  // A card from a completed run or the stock is not in this column, so its position is negative
  // and only the sound plays.
  if (const int position = stack->GetCardPos(card); position >= 0) {
    for (const auto& refused : stack->GetCards(position)) refused->DoAction(action::Shake{});
  }
}

void SpiderTable::SelectStack(CardStack& stack, const SpiderCard& card) {
  if (stack.Count() == 0) return;
  _currentAction = CardAction::Moving;
  _currentStack = stack.Index();
  _cardsInAction = RunFrom(stack, card);
  // The lift is relative, so PutBackPickedUpRun must subtract the same amount exactly once.
  for (const auto& lifted : _cardsInAction) lifted->ChangeSortingOrder(SpiderCard::kLift, true);
}

void SpiderTable::OnBeginDrag(Vec2 position, SpiderCard& card) {
  // Cards already in action mean a run is still held, and a second drag must not replace it.
  if (IsInputLocked() || !_cardsInAction.empty() || m_nGuideMoveStep != 0) return;
  // Set before GetStackAtPoint, whose reach test takes this flag into account.
  m_bDraging = true;
  m_selectedCard = card;
  StopHint();
  if (CardStack* stack = GetStackAtPoint(position)) SelectStack(*stack, card);
  _dragInfo.reset();
}

void SpiderTable::OnDrag(Vec2 position, Vec2 orgPosition, Vec2 offset, SpiderCard& card) {
  if (IsInputLocked() || m_nGuideMoveStep != 0) return;
  if (_currentAction != CardAction::Dragging) {
    CardStack* stack = GetStackAtPoint(position);
    if (!stack || stack->Count() == 0 || stack->Index() != _currentStack) return;
    _dragInfo = DragInfo{orgPosition, offset, stack->Index(), RunFrom(*stack, card)};
    const Vec2 way = position - _dragInfo->StartPos;
    // Squared lengths are compared, which spares a root. A shift of exactly the minimum is still
    // no drag.
    if (std::floor(way.x * way.x) + std::floor(way.y * way.y) <= MiniumumDragDistanceSq) return;
    // A drag that began under the lock has lifted nothing yet.
    if (_cardsInAction.empty()) SelectStack(*stack, card);
    _currentAction = CardAction::Dragging;
  }
  for (const auto& dragged : _cardsInAction)
    dragged->node().SetPosition(dragged->OriginalPosition() + offset);
}

void SpiderTable::OnEndDrag(Vec2 position) {
  if (IsInputLocked() || _currentAction != CardAction::Dragging) return PutBackPickedUpRun();
  StopHint();
  // Cleared first, so a refused drop keeps _currentStack; PutBackPickedUpRun sets it to -1 only
  // for a drag that was cut short.
  _currentAction = CardAction::None;
  CardStack* destination = GetStackAtPoint(position);
  if (destination && destination->Index() != _currentStack &&
      CanMoveCardToStack(*_cardsInAction.front(), *destination)) {
    PlayPickedUpRun(*destination, false, kFinishAfterDrop);
  } else {
    PutBackPickedUpRun();
  }
}

void SpiderTable::OnPause(bool paused) {
  // A pause ends the drag as a release at the origin would.
  if (paused) OnEndDrag({0, 0});
}

void SpiderTable::PutBackPickedUpRun() {
  for (const auto& card : _cardsInAction) {
    // Finished first, or a running animation could pull the card away from its place again.
    card->CompleteAnimations();
    card->ReturnToOriginalPosition();
    card->ChangeSortingOrder(-SpiderCard::kLift, true);
  }
  // With no column held, the rest of an interrupted drag picks nothing up again.
  if (_currentAction == CardAction::Dragging) {
    _currentAction = CardAction::None;
    _currentStack = -1;
  }
  ForgetPickUp();
}

void SpiderTable::ForgetPickUp() {
  _cardsInAction.clear();
  _dragInfo.reset();
  m_bDraging = false;
}

}  // namespace patience::Spider
