/*
 * Runs a card's animations as four separate tweens: journey, turn, shake and swell. A journey
 * notes its resting place before it starts, so `OriginalPosition` already answers the destination.
 * Dealt and moved cards, animated or not, end in `ArriveInColumn`, which settles place, order and
 * touch together. Touch is off during a journey or a turn and comes back when it completes.
 */
#include "engine/anim/particle_emitter.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "shell/res_mgr.h"
#include "spider/cards/spider_card.h"
#include "spider/spider_table.h"

namespace patience::Spider {
namespace {

using CardDefine::AtPlayerSpeed;
using CardDefine::GetActionTime;

constexpr float kEdgeOn = 90;

// The opening deal goes row by row, left to right: column 3, position 2 waits 0.01 + 0.06 + 0.30 =
// 0.37 s. Rows overlap slightly, as a column step is 0.02 and a row step 0.15. A stock row counts
// columns only: column 3 waits 0.13 s.
float DelayOf(const action::Deal& deal) {
  return 0.01f + (deal.opening ? 0.02f * deal.column + 0.15f * deal.position : 0.04f * deal.column);
}

}  // namespace

// Drops a running journey without its arrival, so a caller that cuts one short must settle draw
// order and touch itself.
void SpiderCard::PlaceAt(Vec2 local) {
  m_journey.Kill();
  m_restingPlace = local;
  node().SetLocalPosition(local);
  node().rotation = 0;
}

Tween SpiderCard::FlyTo(Vec2 local, float seconds) {
  m_journey.Kill();
  m_restingPlace = local;
  // A deal cut off in mid-flight would otherwise leave its twist on the card.
  node().rotation = 0;
  return m_journey = tween::MoveLocal(node(), local, seconds);
}

void SpiderCard::CompleteAnimations() {
  // The journey goes last because its callback may begin another. The swell is left out: it loops
  // forever and has no end to be taken to.
  m_turn.Kill(true);
  m_shake.Kill(true);
  Tween(m_journey).Kill(true);  // a copy, for its callback may start the next journey
}

void SpiderCard::ArriveInColumn(int order) {
  // Snaps to the exact target and straightens the card; the plain order that follows replaces the
  // flying one and hides any lift shadow.
  PlaceAt(m_restingPlace);
  ChangeSortingOrder(order, false);
  SetTouchEnable(true);
}

void SpiderCard::DoAction(const action::Deal& deal) {
  // Set before the early return too, since `ArriveInColumn` reads it. An opening card at position
  // 3 rests three hidden-card steps below the column's origin.
  m_restingPlace = deal.opening ? Vec2(0, -kHiddenCardSpaceY * deal.position) : deal.rowTarget;
  if (!deal.animate || (m_parentPanel && m_parentPanel->Recording()))
    return ArriveInColumn(deal.position);

  // A dealt card is thrown with a twist, which it loses on the way.
  constexpr float kTwistPerUnit = -0.06f;
  // Later columns fly above earlier ones: column 4 gets (999 + 4) * 3 = 3009.
  ChangeSortingOrder(kLift + deal.column, false);
  SetTouchEnable(false);
  const Vec2 start = node().LocalPosition();
  FlyTo(m_restingPlace, GetActionTime(CardDefine::Action::Move, true))
      .SetDelay(DelayOf(deal))
      .OnUpdate(this,
                [this, start] {
                  // The smaller of the two distances grows until halfway and then shrinks to 0, so
                  // the card leaves and lands upright. On a flight of 400 to the right the twist
                  // is -6 after 100, -12 at the middle and 0 at the end; to the left the sign
                  // turns.
                  const float gone = glm::distance(start, node().LocalPosition());
                  const float left = glm::distance(m_restingPlace, node().LocalPosition());
                  node().rotation =
                      std::copysign(std::min(gone, left), m_restingPlace.x - start.x) *
                      kTwistPerUnit;
                })
      .OnComplete(this, [this, order = deal.position] { ArriveInColumn(order); });
}

// The draw order is left as it is during the flight, so a caller that wants the card on top lifts
// it beforehand; `finalOrder` applies on arrival. Touch is off during the delay as well.
void SpiderCard::DoAction(const action::Move& move) {
  m_restingPlace = move.target;
  if (!move.animate) return ArriveInColumn(move.finalOrder);
  SetTouchEnable(false);
  FlyTo(move.target, GetActionTime(CardDefine::Action::Move))
      .SetDelay(move.delay)
      .SetEase(Ease::OutSine)
      .OnComplete(this, [this, order = move.finalOrder] { ArriveInColumn(order); });
}

// The card keeps its position in the column, so its draw order stays untouched.
void SpiderCard::DoAction(const action::FixHeight& fix) {
  SetTouchEnable(false);
  FlyTo(fix.target, GetActionTime(CardDefine::Action::FixHeight))
      .SetEase(Ease::OutSine)
      .OnComplete(this, [this] { SetTouchEnable(true); });
}

void SpiderCard::ShowSide(bool front) {
  m_view.m_renderCardFront->node().SetActive(front);
  m_view.m_renderCardBack->node().SetActive(!front);
}

void SpiderCard::DoAction(const action::Flip& flip) {
  // Takes an earlier turn to its end first, so that its swap of sides cannot strike in the middle
  // of this one.
  m_turn.Kill(true);
  Node& coming = (flip.faceUp ? m_view.m_renderCardFront : m_view.m_renderCardBack)->node();
  Node& going = (flip.faceUp ? m_view.m_renderCardBack : m_view.m_renderCardFront)->node();
  SetTouchEnable(!flip.animate);
  if (!flip.animate) {
    // The side that goes is left edge-on, ready for the turn that brings it back.
    going.rotationY = kEdgeOn;
    coming.rotationY = 0;
    return ShowSide(flip.faceUp);
  }
  constexpr float kQuarterTurn = 0.1f, kOpeningTurn = 0.3f;
  // A hidden side to come waits edge-on, where it shows nothing, so that its pictures are drawn
  // off the frame before it turns into view.
  if (!coming.ActiveSelf()) {
    coming.rotationY = kEdgeOn;
    coming.SetActive(true);
  }
  // The old side closes, the sides swap while edge-on, and the new one opens. Before the player's
  // speed applies, turning up takes 0.1 + 0.3 s and turning down 0.1 + 0.1 s.
  m_turn = tween::Sequence(node())
               .SetDelay(flip.faceUp ? flip.delay : 0)
               .Append(tween::RotateY(going, kEdgeOn, AtPlayerSpeed(kQuarterTurn)))
               .AppendCallback(this,
                               [this, &coming, front = flip.faceUp] {
                                 // Needed when the coming side was already active and so skipped
                                 // the preparation above.
                                 coming.rotationY = kEdgeOn;
                                 ShowSide(front);
                               })
               .Append(tween::RotateY(coming, 0,
                                      AtPlayerSpeed(flip.faceUp ? kOpeningTurn : kQuarterTurn))
                           .SetEase(flip.faceUp ? Ease::OutCirc : Ease::OutQuad))
               .OnComplete(this, [this] { SetTouchEnable(true); });
}

// The body shakes, not the card, so that a move may start in the middle of it.
void SpiderCard::DoAction(action::Shake) {
  constexpr float kReach = 5, kPunchSeconds = 0.05f;
  // A shake under way is not restarted; it lasts 3 * (0.05 + 0.05) = 0.3 s.
  if (m_shake.IsActive()) return;
  m_shake = tween::Sequence(node())
                .Append(tween::PunchPosition(*m_view.body, {-kReach, 0}, kPunchSeconds))
                .Append(tween::PunchPosition(*m_view.body, {kReach, 0}, kPunchSeconds))
                .SetLoops(3);
}

void SpiderCard::DoAction(action::AutoHint hint) {
  constexpr float kSwell = 1.05f, kSwingSeconds = 0.5f;
  // Restores the plain scale first; a hint started over a swollen card would otherwise grow from
  // 1.05 to about 1.10.
  DoAction(action::StopAutoHint{});
  SpriteRenderer& glow = *m_view.m_renderAutoHint;
  glow.node().SetActive(true);
  glow.sortingOrder = hint.overlayOrder;
  glow.color.a = 0;
  m_swell = tween::Sequence(node())
                .Append(tween::Scale(node(), node().scale * kSwell, kSwingSeconds))
                .Join(tween::Fade(glow, 1, kSwingSeconds))
                .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void SpiderCard::DoAction(action::StopAutoHint) {
  m_swell.Kill();
  // The kill leaves the card at whatever size the swing had reached. With no hint running, this
  // only sets the usual scale again.
  node().SetScale(CardDefine::GetCardScaleByScreenWidth());
  m_view.m_renderAutoHint->node().SetActive(false);
}

void SpiderCard::PlaySuitParticle() {
  constexpr int kOverAllCards = 4000;
  // A child of the card, so the burst travels with it. Its own canvas lies above even a dealt card
  // in flight, whose cover reaches (999 + 9) * 3 + 2 = 3026 in the last of ten columns.
  Node& effect = Instantiate(ResMgr::S().GetParticleSuit(), node());
  effect.SetScale(0.5f);
  effect.Add<Canvas>(m_view.hitOrder->sortingLayer, kOverAllCards);
  effect.Require<ParticleEmitter>().settings.sprite =
      ResMgr::S().GetParticleSuitMaterial(static_cast<int>(Suit()));
}

}  // namespace patience::Spider
