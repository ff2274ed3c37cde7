/*
 * Turns the pointer into taps and drags, with each card polling the input for itself. OnFrame
 * leads a touched card through OnTouchBegan, OnTouchMoved and OnTouchEnded; touchedThis marks the
 * card that owns the gesture. The cards lying on it travel along, and a release ends in a move
 * played by the table or a return to m_oldPos.
 */
#include "engine/scene/box_collider.h"
#include "engine/scene/camera.h"
#include "engine/scene/input.h"
#include "shell/screens/ui_dialog.h"
#include "solitaire/card.h"
#include "solitaire/game_manager.h"

namespace patience {
namespace {

// A card released no further than this from where it was pressed has been tapped.
constexpr float kTapDistance = 0.1f;

}  // namespace

void Card::OnFrame() {
  if (!touchedThis && !Input::WentDown()) return;
  if (!Table().CanHandleTouch() || UIDialog::GetPops() > 0) {
    // The release will never be seen, so a drag that is cut short must not hang in the air.
    if (!touchedThis) return;
    LetGo();
    ReturnToOldPos(true);
    return;
  }
  if (Input::WentDown()) OnTouchBegan();
  OnTouchMoved();
  if (!Input::IsDown()) OnTouchEnded();
}

void Card::OnPause(bool paused) {
  if (paused) OnTouchEnded();
}

void Card::OnTouchBegan() {
  touchedThis = m_isFront && Table().touchTimer <= 0 && Table().IsUnderPointer(cardCollider());
  beginPos = node().LocalPosition();
  if (!touchedThis) return;
  for (const auto& card : GetSelfAndNextCards()) Table().StopShake(card->node());
}

void Card::OnTouchMoved() {
  if (!touchedThis) return;
  const Vec2 pointer = Camera::ScreenToWorld(Input::Position());
  if (const auto last = std::exchange(lastMousePosition, pointer)) {
    // The first call after a press only records the pointer, so nothing moves yet. Dividing by the
    // table's scale turns world distance into table units: at scale 2, a pointer step of 1 moves
    // the cards by 0.5.
    const Vec2 move = (pointer - *last) / Table().node().scale;
    int order = DRAG_ORDER;
    for (const auto& card : GetSelfAndNextCards()) {
      card->node().anchoredPosition += move;
      card->SetOrder(order++, false);
    }
  }
}

void Card::OnTouchEnded() {
  if (!touchedThis) return;
  LetGo();
  const bool dropped = glm::distance(node().LocalPosition(), beginPos) > kTapDistance;
  // A tap goes to the first legal place, foundations before columns; a drop must also overlap its
  // target.
  if (CheckPlaceDest(dropped) || CheckPlaceTable(dropped)) return;
  ReturnToOldPos(dropped);
  if (!dropped) Table().DoShake(node());
}

void Card::LetGo() {
  touchedThis = false;
  lastMousePosition.reset();
  // Dragging left m_oldOrder alone, so each card can get its resting order back here.
  for (const auto& card : GetSelfAndNextCards()) card->SetOrder(card->m_oldOrder, true);
}

void Card::ReturnToOldPos(bool anim) {
  int addOrder = 0;
  for (const auto& card : GetSelfAndNextCards()) card->SetPos(card->m_oldPos, anim, addOrder++);
}

bool Card::MoveToFirst(CardStatus kind, bool checkIntersects) {
  const int count = static_cast<int>(GetSelfAndNextCards().size());
  for (const auto to : Solitaire::LegalPlaces(Table().Snapshot(), m_place, count)) {
    if (to.status != kind || (checkIntersects && !Overlaps(to))) continue;
    Table().HideHintImmediately();
    Table().Play({m_place, to, count});
    return true;
  }
  return false;
}

bool Card::Overlaps(Solitaire::Place place) const {
  const CardList& pile = Table().CardsAt(place);
  // A filled column is hit at its last card, which lies below the anchor; an empty column or a
  // foundation is hit at the anchor itself.
  const bool ontoCard = place.status == CardStatus::Table && !pile.empty();
  return cardCollider().Overlaps(ontoCard ? pile.back()->cardCollider()
                                          : Table().Anchor(place).Require<BoxCollider>());
}

}  // namespace patience
