/*
 * Keeps one column's cards, their pick-up flags and their layout in step. Adding or removing cards
 * refreshes the flags, and the squeeze counts its cards from those flags, so they must be right
 * before a layout. `FixOverHeight` decides whether to squeeze, and `SlideCards` sends the cards to
 * the places that `GetCardLocalPosition` works out from the room on screen.
 */
#include "spider/cards/card_stack.h"

#include <cmath>
#include <limits>

#include "engine/core/console.h"
#include "engine/scene/camera.h"
#include "engine/services.h"
#include "shell/widgets/floats_over_cards.h"

namespace patience::Spider {

int CardStack::GetCardPos(const SpiderCard& card) const {
  const auto found = std::ranges::find(_cards, &card, &Ref<SpiderCard>::Get);
  return found == _cards.end() ? -1 : static_cast<int>(found - _cards.begin());
}

void CardStack::Add(SpiderCard& card) {
  card.MoveUnder(Anchor());
  _cards.emplace_back(card);
  FixTouchable();
}

void CardStack::RemoveRange(int index, int count) {
  _cards.erase(_cards.begin() + index, _cards.begin() + index + count);
  FixTouchable();
}

bool CardStack::RevealLastCard() {
  SpiderCard* last = GetLastCard();
  if (!last || last->Visible()) return false;
  last->Reveal(true);
  return true;
}

// Counts face-up cards above the first one that can be picked up, or all face-up cards if none
// can.
int CardStack::GetCountOfCantTouchCards() const {
  const auto firstUp = _cards.begin() + GetCountOfHiddenCards();
  return static_cast<int>(
      std::find_if(firstUp, _cards.end(), [](const auto& card) { return card->CanTouch(); }) -
      firstUp);
}

CardStack::RemovedRun CardStack::RemoveCompleteRun() {
  if (!ContainsCompleteRun()) {
    Console::Info("Asked to remove run from stack when run is not complete - bug?");
    return {};
  }
  // The run is copied out before the removal erases it from the column.
  RemovedRun run{GetCards(Count() - kRunLength)};
  RemoveRange(Count() - kRunLength, kRunLength);
  run.bRevealCard = RevealLastCard();
  if (!run.bRevealCard && Count() > 0) FixOverHeight(false);
  return run;
}

void CardStack::FixTouchable() {
  const Column faces = Faces();
  for (int i = 0; i < Count(); ++i) GetCard(i).SetCanTouch(CanTouch(faces, i));
}

Fan CardStack::FullFan(bool bCalcHeight) const {
  return {.hidden = GetCountOfHiddenCards(),
          .compressed = m_bAutoIndent && !bCalcHeight ? GetCountOfCantTouchCards() : 0,
          .visibleSpaceY = CardDefine::GetVisibleCardSpaceY()};
}

// A fan that would reach under the bottom bar closes up, so that the cards that can be played stay
// in sight on any shape of screen.
Vec2 CardStack::GetCardLocalPosition(int pos, bool bCalcHeight) const {
  const Fan fan = FullFan(bCalcHeight).FittedTo(Count() - 1, Room());
  // The clamp puts position -1, the last card of an empty column, at the anchor.
  return {0, -fan.DepthOf(std::max(pos, 0))};
}

// What floats in the column's lane, such as an offer beside the bar, counts as the bar's top.
float CardStack::Room() const {
  constexpr float kGapAboveBar = 4;
  const float scale = CardDefine::GetCardScaleByScreenWidth();
  const float halfWidth = CardDefine::kCardSize.x * scale / 2;
  const Vec2 left = Camera::WorldToScreen(Anchor().ToWorld({-halfWidth, 0}));
  const Vec2 right = Camera::WorldToScreen(Anchor().ToWorld({halfWidth, 0}));
  const float top = left.y;
  // Projecting a point one unit lower measures the scale. With top 900, floor 100 and 2 pixels per
  // unit, 400 units remain; at card scale 1, less 43.5 for half a card and 4 for the gap, the room
  // is 352.5.
  const float pixelsPerUnit = top - Camera::WorldToScreen(Anchor().ToWorld({0, -1})).y;
  if (pixelsPerUnit <= 0) return std::numeric_limits<float>::infinity();
  const float floor =
      std::max(CardDefine::BottomBarPixels(),
               FloatsOverCards::TopOver(left.x, right.x).value_or(-INFINITY) + kGapAboveBar);
  const float halfCard = CardDefine::kCardSize.y * scale / 2;
  return (top - floor) / pixelsPerUnit - halfCard - kGapAboveBar;
}

void CardStack::FitToRoom() {
  constexpr float kUnitsToIgnore = 0.01f;
  const float room = Room();
  // The equality test is needed for infinite room: infinity minus infinity is NaN, which is never
  // below the limit, so the column would be laid out on every call.
  if (Count() == 0 || room == m_fittedRoom || std::abs(room - m_fittedRoom) < kUnitsToIgnore)
    return;
  if (fixedHeight) {
    SlideCards(GetCountOfHiddenCards(), true);
  } else {
    FixOverHeight(true);
  }
}

bool CardStack::IsOverHeight() const {
  // Measured on the full fan, not the squeezed one, so squeezing a column does not make it seem
  // short enough to spread again.
  const Vec2 end = Anchor().ToWorld({0, -FullFan(true).DepthOf(std::max(Count() - 1, 0))});
  return Count() > 0 && Camera::WorldToScreen(end).y <= Screen::Height() / 3;
}

void CardStack::FixOverHeight(bool bForceRefreshHeight) {
  const bool need = IsOverHeight();
  if (!bForceRefreshHeight && !m_bAutoIndent && !need) return;
  // Set before the slide, because `FullFan` reads it.
  m_bAutoIndent = need;
  SlideCards(bForceRefreshHeight ? 0 : GetCountOfHiddenCards(), false);
  for (int i = 0; i < Count(); ++i) GetCard(i).ChangeSortingOrder(i, false);
}

void CardStack::ToggleSpread() {
  // Only a column that is over height can be spread; a second call always ends the spread.
  fixedHeight = !fixedHeight && IsOverHeight();
  if (fixedHeight) {
    SlideCards(GetCountOfHiddenCards(), true);
  } else {
    FixOverHeight(false);
  }
}

void CardStack::FixAllAfterUseMagic() {
  FixTouchable();
  FixOverHeight(true);
  if (RevealLastCard()) GetLastCard()->SetTouchEnable(true);
}

void CardStack::SlideCards(int from, bool fullSpacing) {
  m_fittedRoom = Room();
  for (int i = from; i < Count(); ++i)
    GetCard(i).DoAction(action::FixHeight{GetCardLocalPosition(i, fullSpacing)});
}

}  // namespace patience::Spider
