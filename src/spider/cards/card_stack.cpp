#include "spider/cards/card_stack.h"

#include <limits>

#include "engine/core/console.h"
#include "engine/scene/camera.h"
#include "engine/services.h"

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
  return {0, -fan.DepthOf(std::max(pos, 0))};
}

float CardStack::Room() const {
  constexpr float kGapAboveBar = 4;
  const float top = Camera::WorldToScreen(Anchor().ToWorld({0, 0})).y;
  const float pixelsPerUnit = top - Camera::WorldToScreen(Anchor().ToWorld({0, -1})).y;
  if (pixelsPerUnit <= 0) return std::numeric_limits<float>::infinity();
  const float halfCard = CardDefine::kCardSize.y * CardDefine::GetCardScaleByScreenWidth() / 2;
  return (top - CardDefine::BottomBarPixels()) / pixelsPerUnit - halfCard - kGapAboveBar;
}

bool CardStack::IsOverHeight() const {
  const Vec2 end = Anchor().ToWorld({0, -FullFan(true).DepthOf(std::max(Count() - 1, 0))});
  return Count() > 0 && Camera::WorldToScreen(end).y <= Screen::Height() / 3;
}

void CardStack::FixOverHeight(bool bForceRefreshHeight) {
  const bool need = IsOverHeight();
  if (!bForceRefreshHeight && !m_bAutoIndent && !need) return;
  m_bAutoIndent = need;
  SlideCards(bForceRefreshHeight ? 0 : GetCountOfHiddenCards(), false);
  for (int i = 0; i < Count(); ++i) GetCard(i).ChangeSortingOrder(i, false);
}

void CardStack::ToggleSpread() {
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
  for (int i = from; i < Count(); ++i)
    GetCard(i).DoAction(action::FixHeight{GetCardLocalPosition(i, fullSpacing)});
}

}  // namespace patience::Spider
