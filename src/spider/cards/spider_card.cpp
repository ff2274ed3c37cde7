/*
 * Keeps a card's identity, pictures and draw order, and turns pointer events into calls on its
 * table. Three states stay apart: which side is up, whether the card belongs to a run that may be
 * picked up, and whether it is at rest and open to touch. A drag needs all three and a table.
 * `InitCard` comes first, once the card has a parent beneath a canvas.
 */
#include "spider/cards/spider_card.h"

#include "data/progress/data_manager.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_area.h"
#include "shell/cards/card_helper.h"
#include "spider/spider_table.h"

namespace patience::Spider {
namespace {

// The sides, the marks on the face, and the cover.
constexpr int kOrdersPerCard = 3;

}  // namespace

// Copies the faces in list order, so later turns of the cards do not alter the result.
std::vector<Card> FacesOf(const CardList& cards) {
  std::vector<Card> faces;
  faces.reserve(cards.size());
  for (const auto& card : cards) faces.push_back(card->Face());
  return faces;
}

void SpiderCard::OnCreate() {
  PointerArea& area = *m_view.pointerArea;
  area.onClick.Add(this, &SpiderCard::OnPointerClick);
  area.dragBegan.Add(this, &SpiderCard::OnBeginDrag);
  area.dragged.Add(this, &SpiderCard::OnDrag);
  area.dragEnded.Add(this, &SpiderCard::OnEndDrag);
}

void SpiderCard::InitCard(SpiderTable* parentPanel, CardDefine::Suit suit,
                          CardDefine::Value value) {
  m_parentPanel = parentPanel;
  node().SetScale(CardDefine::GetCardScaleByScreenWidth());
  // Looks upward from the parent, so the card must already hang under a `Canvas`; its own canvas
  // joins that one's layer.
  m_view.hitOrder->sortingLayer = node().Parent()->GetInParents<Canvas>()->sortingLayer;
  m_face = {suit, value};
  // An instant flip also switches touch on, so it is `SetCanTouch(false)` that keeps a new card
  // from being dragged.
  SetVisible(false, false);
  SetCanTouch(false);
  RefreshCardSprites();
}

// Changes pictures only, not side or order, so it can run again when another card back is
// selected.
void SpiderCard::RefreshCardSprites() {
  m_pCardInfo = CardHelper::GenerateCardInfoResForSpider(Value(), Suit());
  m_view.m_renderCardNumber->sprite = CardHelper::GetCardNumberSprite(m_pCardInfo);
  m_view.m_renderSmallSuit->sprite = CardHelper::GetCardSuitSprite(m_pCardInfo, false);
  m_view.m_renderBigSuit->sprite = CardHelper::GetCardSuitSprite(m_pCardInfo, true);
  m_view.m_renderCardNumber->color = CardHelper::GetCardNumColor(m_pCardInfo);
  m_view.m_renderCardFront->sprite = CardHelper::GetCardFrontBGSprite(m_pCardInfo);
  m_view.m_renderCardBack->sprite = DataManager::S().GetSelectedCardBackSprite();
}

void SpiderCard::MarkHintMove() {
  // Set before `Reveal`, whose flip ends in `SetTouchEnable(true)` and would otherwise activate
  // the touch node.
  m_bHintMove = true;
  m_view.pointerArea->SetEnabled(false);
  m_view.m_renderAutoHint->node().SetActive(true);
  // 999 * 3 - 1 = 2996, just beneath the front of a card whose order is set to `kLift`, which is
  // 2997.
  m_view.m_renderAutoHint->sortingOrder = kLift * kOrdersPerCard - 1;
  Reveal(false);
}

void SpiderCard::SetVisible(bool bVisible, bool bAction, float delayTime) {
  // The face changes at once, even if the turn is delayed or animated, so the rules never wait for
  // the picture.
  m_face.faceUp = bVisible;
  DoAction(action::Flip{bVisible, bAction, delayTime});
}

void SpiderCard::Reveal(bool bAction, float delayTime) {
  // The card must be face up first, because `SetCanTouch` leaves the cover alone on a face-down
  // card.
  SetVisible(true, bAction, delayTime);
  SetCanTouch(true);
}

void SpiderCard::SetCanTouch(bool value) {
  m_bCanTouch = value;
  if (Visible()) m_view.m_renderCantTouchCover->node().SetActive(!value);
}

void SpiderCard::SetTouchEnable(bool value) {
  m_bTouchEnable = value;
  m_view.m_goTouchEnable->SetActive(value && !m_bHintMove);
}

void SpiderCard::ChangeSortingOrder(int sortingOrder, bool bAdd) {
  // A plain order is a place in the pile and takes three draw orders: place 5 gives 15 for both
  // sides, 16 for the marks and 17 for the cover, and place 6 starts at 18. A shift is added
  // unmultiplied, so lifting that card by `kLift` gives 1014, and the opposite shift restores 15.
  const int order = bAdd ? FaceSortingOrder() + sortingOrder : sortingOrder * kOrdersPerCard;
  if (bAdd && order < 0) return;
  m_view.m_renderCardBack->sortingOrder = m_view.m_renderCardFront->sortingOrder = order;
  for (const auto& mark :
       {m_view.m_renderBigSuit, m_view.m_renderCardNumber, m_view.m_renderSmallSuit}) {
    mark->sortingOrder = order + 1;
  }
  m_view.m_renderCantTouchCover->sortingOrder = order + 2;
  m_view.hitOrder->sortingOrder = order;
  // Only a shift can show the shadow; setting a plain order hides it, however high that order is.
  m_view.liftShadow->node().SetActive(bAdd && order >= kLift);
}

int SpiderCard::FaceSortingOrder() const { return m_view.m_renderCardFront->sortingOrder; }

// Taps skip the test that drags must pass, so face-down and shaded cards report them too.
void SpiderCard::OnPointerClick(const PointerEvent& event) {
  if (m_parentPanel) m_parentPanel->OnClickCard(event.position, *this);
}

void SpiderCard::OnBeginDrag(const PointerEvent& event) {
  if (!CanDrag()) return;
  m_bDraging = true;
  // Measured from where the press began, not from where the drag was noticed, so the card does not
  // slip under the pointer.
  m_offset = m_view.m_isPrecision ? node().Position() - Camera::ScreenToWorld(event.pressPosition)
                                  : Vec2(0);
  m_parentPanel->OnBeginDrag(event.pressPosition, *this);
}

void SpiderCard::OnDrag(const PointerEvent& event) {
  const Vec2 wanted = Camera::ScreenToWorld(event.position) + m_offset;
  if (!CanDrag() || !IsInScreen(wanted)) return;
  // Sends the whole distance from the resting place, not the step since the last event, so a
  // skipped event leaves no error behind. At rest at 100 and pressed at 110, the offset is -10; a
  // pointer at 150 then gives 40.
  m_parentPanel->OnDrag(event.pressPosition, OriginalPosition(), wanted - OriginalPosition(),
                        *this);
}

// A drag that has begun is ended whatever became of the card, or the table would keep its run.
void SpiderCard::OnEndDrag(const PointerEvent& event) {
  // The flag is cleared before the table is called, so one begun drag is not ended twice on its
  // account.
  const bool begun = std::exchange(m_bDraging, false);
  if (CanDrag() || (begun && m_parentPanel)) m_parentPanel->OnEndDrag(event.position);
}

bool SpiderCard::IsInScreen(Vec2 worldPos) {
  const Vec2 fromCentre = glm::abs(Camera::WorldToScreen(worldPos) - Screen::Size() / 2.f);
  // Both tests are strict: on a screen 1000 wide, a point at 1000 lies 500 from the centre and
  // counts as outside.
  return fromCentre.x < Screen::Width() / 2 && fromCentre.y < Screen::Height() / 2;
}

}  // namespace patience::Spider
