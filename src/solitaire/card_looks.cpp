/*
 * Shows a card's sprites, and moves and turns it. SetInfo picks the sprites through RefreshRes,
 * and SetOrder spreads one order unit over the card's layers. SetPos and SetFront may start timed
 * tasks; a move or flip that a newer one cuts short goes through the same FinishMove or FinishFlip
 * as one that runs its time, so it still reaches its end state and raises its event. m_oldPos and
 * m_oldOrder hold where the card belongs while it is in the air.
 */
#include "data/progress/data_manager.h"
#include "engine/anim/tween.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/services.h"
#include "shell/cards/card_helper.h"
#include "solitaire/card.h"
#include "solitaire/game_manager.h"
#include "solitaire/views/flip_action.h"

namespace patience {
namespace {

constexpr float kSpeed = 10;  // table units a second
constexpr float kEdgeOn = 90;
// After the back has turned edge-on, the face swings open from this angle.
constexpr float kFaceOpensFrom = 70;
constexpr float kFaceOpeningShare = 0.4f;  // of the flip's time

// Returns `to` itself once it is within a step, so MoveToOldPos can test for equality: with steps
// of 0.2, a distance of 0.5 shrinks to 0.3, then 0.1, then nothing. A zero distance never reaches
// the division.
Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  const float distance = glm::distance(from, to);
  return distance <= step ? to : Lerp(from, to, step / distance);
}

}  // namespace

void Card::SetInfo(const CardInfo& info) {
  m_cardInfo = info;
  node().name = info.NodeName();
  RefreshRes();
}

void Card::RefreshRes() {
  const Sprite back = DataManager::S().GetSelectedCardBackSprite();
  m_view.numSR->sprite = CardHelper::GetCardNumberSprite(m_cardInfo);
  m_view.numSR->color = CardHelper::GetCardNumColor(m_cardInfo);
  m_view.suitSR1->sprite = CardHelper::GetCardSuitSprite(m_cardInfo, true);
  m_view.suitSR2->sprite = CardHelper::GetCardSuitSprite(m_cardInfo, false);
  m_view.flipGO->sprite = back;
  m_view.cardSR->sprite = m_isFront ? CardHelper::GetCardFrontBGSprite(m_cardInfo) : back;
}

void Card::EnableGrayCover(bool shown) { m_view.grayCoverSpr->node().SetActive(shown); }

void Card::SetOrder(int order, bool realSet) {
  // Unit 5 gives 13, 14 and 15, and unit 6 starts at 16, so the layers of neighbouring cards do
  // not mix.
  const int top = order * ZORDERS_UNIT;
  for (const auto& base : {m_view.shadow, m_view.cardSR, m_view.flipGO})
    base->sortingOrder = top - 2;
  for (const auto& mark : {m_view.numSR, m_view.suitSR1, m_view.suitSR2}) {
    mark->sortingOrder = top - 1;
  }
  m_view.grayCoverSpr->sortingOrder = m_view.halo->sortingOrder = top;
  m_view.shadow->SetEnabled(order >= DRAG_ORDER);
  if (realSet) m_oldOrder = order;
}

void Card::SetPos(Vec2 position, bool anim, int addOrder, int nDestIndex) {
  // This comes before m_oldPos changes, so that the old move lands and reports at its own target.
  if (m_move.IsPending()) FinishMove();
  m_oldPos = position;
  if (anim) {
    SetOrder(DRAG_ORDER + addOrder, false);
    m_nDestIndex = nDestIndex;
    m_move = Run(MoveToOldPos());
  } else {
    node().SetLocalPosition(position);
    Table().HandleGuideCardMoved(*this, false);
  }
}

Routine Card::MoveToOldPos() {
  while (node().LocalPosition() != m_oldPos) {
    const float step = GameManager::TimeScale() * Time::Delta() * kSpeed;
    node().SetLocalPosition(MoveTowards(node().LocalPosition(), m_oldPos, step));
    co_await NextFrame();
  }
  FinishMove();
}

void Card::FinishMove() {
  m_move.Cancel();
  node().SetLocalPosition(m_oldPos);
  if (m_nDestIndex != kNoColumn) Table().PlayArrivalEffect(m_nDestIndex, m_cardInfo);
  SetOrder(m_oldOrder, true);
  eventMoveFinished.Raise(*this);
  Table().HandleGuideCardMoved(*this, true);
}

void Card::SetFront(bool front, float delay) {
  if (m_delayedFace.IsPending()) {
    m_delayedFace.Cancel();
    SetFrontImmediately(m_bFront, false);
  }
  m_bFront = front;
  if (delay > 0) {
    m_delayedFace = After(delay, [this] { SetFrontImmediately(m_bFront, true); });
  } else {
    SetFrontImmediately(front, true);
  }
}

void Card::SetFrontImmediately(bool front, bool doFlip) {
  // FinishFlip shows the face, so it must run before the branch below, which may have to hide it
  // again.
  if (m_flip.IsPending()) FinishFlip();
  if (front && !m_isFront && doFlip) {
    StartFlip();
  } else {
    m_view.frontGO->SetActive(front);
  }
  // Set before RefreshRes, which chooses between face and back by it, and before the table reads
  // it for the colliders.
  m_isFront = front;
  RefreshRes();
  if (front) Table().CheckAutoFinish();
  Table().RefreshCardColliders();
}

float Card::flipAnimTime() const { return FLIP_ANIM_TIME / GameManager::TimeScale(); }

void Card::StartFlip() {
  Node& back = m_view.flipGO->node();
  back.SetActive(true);
  back.Add<FlipAction>().SetFlipInfo(flipAnimTime(), kEdgeOn, true, true);
  m_view.body->SetActive(false);
  // At a time scale of 1 the back turns for 0.2 s, then the face swings open for 0.08 s. A flip
  // that is cut short skips the swing.
  m_flip = After(flipAnimTime(), [this] {
    m_view.body->rotationY = kFaceOpensFrom;
    tween::RotateY(*m_view.body, 0, flipAnimTime() * kFaceOpeningShare);
    FinishFlip();
  });
}

void Card::FinishFlip() {
  m_flip.Cancel();
  Node& back = m_view.flipGO->node();
  for (FlipAction* turning : back.GetAllInChildren<FlipAction>()) turning->Destroy();
  back.rotationY = 0;
  back.SetActive(false);
  m_view.body->SetActive(true);
  m_view.frontGO->SetActive(true);
  eventFlipFinished.Raise(*this);
}

}  // namespace patience
