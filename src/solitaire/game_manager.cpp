/*
 * Holds the table's piles and lays them out on the screen. Cards, CardsAt and Anchor translate a
 * rules place into its card list and its node, and Snapshot copies the piles for the rules to
 * judge. After a change of piles, RefreshCards waits a frame, then fans the waste, links the
 * column cards and sets which cards can be touched. resetGameData clears the table between games,
 * and the layout methods follow the player's settings for hand and print size.
 */
#include "solitaire/game_manager.h"

#include "data/storage/player_storage_mgr.h"
#include "engine/anim/particle_emitter.h"
#include "engine/scene/box_collider.h"
#include "engine/scene/camera.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/kit/theme.h"
#include "framework/event_system.h"
#include "gameflow/game_data.h"
#include "rewards/wheel/button_spin.h"
#include "services/bridge/wn_jni.h"
#include "shell/cards/card_helper.h"
#include "shell/res_mgr.h"
#include "shell/screens/ui_mgr.h"
#include "shell/utils.h"

namespace patience {
namespace {

using namespace table_layout;

// The table's scale is this many times the design's width over its height.
constexpr float kScaleByAspect = 1.5f;
constexpr int kEarliestRewardBox = 8;  // seconds after the first move
constexpr int kLatestRewardBox = 15;

Solitaire::Pile PileOf(const CardList& cards) {
  Solitaire::Pile pile;
  for (const auto& card : cards) pile.Push(card->Face(), card->isFront());
  return pile;
}

void MovePile(Node& anchor, const CardList& cards, Vec2 position) {
  anchor.SetLocalPosition(position);
  for (const auto& card : cards) card->SetPos(position, false);
}

// An empty pile is fine, as back() is read only inside the loop.
void LetOnlyTopBeTouched(const CardList& cards) {
  for (const auto& card : cards) card->cardCollider().SetEnabled(card == cards.back());
}

}  // namespace

// The setting is read at each call, but cards already laid out keep their step until
// RefreshTableList runs.
float GameManager::FrontOffSetY() {
  return PlayerStorageMgr::S().isLargerTextCard() ? kLargeFrontOffsetY : FRONT_OFFSET_Y;
}

// Must stay above zero: Card::flipAnimTime divides by it, and at zero a moving card would never
// arrive.
float GameManager::TimeScale() { return PlayerStorageMgr::S().animationSpeed(); }

void GameManager::OnCreate() {
  canvasOrder = m_view.canvasGO->Require<Canvas>().sortingOrder;
  readWinConfig();
}

void GameManager::OnFirstFrame() {
  calcOffset();
  FillSafeArea();
  m_view.m_goMenuBg->onClick.Add(this, [] {
    Halvo::Send(Halvo::eUICommonMessage::ChangeStatus);
    Halvo::Send(Halvo::eGameMessage::TriggerGameUpdate, true);
  });
}

void GameManager::calcOffset() {
  constexpr Vec2 kDesign = CanvasScaler::kReferenceSize;
  // A screen narrower than the design gets a taller canvas, and with it a smaller table scale, so
  // the columns still fit the width.
  const float canvasHeight = std::max(kDesign.y, kDesign.x / Camera::Aspect());
  const float scale = kScaleByAspect * kDesign.x / canvasHeight;
  const float notch = WnJni::IsIphoneX() ? WnJni::GetSafetyArea(true).y : 0;
  const float barShare = (theme::kTopBarHeight + notch) / canvasHeight;
  node().SetScale(scale);
  // Puts the table's top edge at the lower edge of the bar. A bar with a share of 0.1 ends at 0.8
  // of the half height, since the screen spans two half heights.
  node().SetLocalPosition({0, Camera::kDefaultHalfHeight * (1 - 2 * barShare) - kTableTop * scale});
}

void GameManager::FillSafeArea() {
  if (!WnJni::IsIphoneX()) return;
  Node& image = *m_view.m_imageSafeArea;
  const float height = Utils::GetCanvasSize().y - WnJni::GetSafetyArea(true).Max().y;
  image.sizeDelta = {image.OffsetMin().x, std::trunc(height)};
}

void GameManager::ShowMenuBg(bool b) { m_view.m_goMenuBg->node().SetActive(b); }

const CardList& GameManager::Cards(Solitaire::Place place) const {
  if (place.status == CardStatus::Table) return tableLists.at(place.column);
  if (place.status == CardStatus::Dest) return destLists.at(place.column);
  // Any status other than Table, Dest and Trans means the stock. For columns and foundations, at()
  // throws on a bad index such as kNoColumn.
  return place.status == CardStatus::Trans ? transList : pileList;
}

CardList& GameManager::CardsAt(Solitaire::Place place) {
  return const_cast<CardList&>(Cards(place));
}

CardList GameManager::TopCards(Solitaire::Place place, int count) const {
  const CardList& pile = Cards(place);
  // The clamp lets a request for three cards from a pile of two return both. They stay in pile
  // order, bottom first.
  return {pile.end() - std::clamp(count, 0, static_cast<int>(pile.size())), pile.end()};
}

Node& GameManager::Anchor(Solitaire::Place place) const {
  if (place.status == CardStatus::Table) return *m_view.tableTransforms.at(place.column);
  if (place.status == CardStatus::Dest) return *m_view.destTransforms.at(place.column);
  return place.status == CardStatus::Trans ? *m_view.transTransforms.front() : *m_view.pileGO;
}

Solitaire::Board GameManager::Snapshot() const {
  Solitaire::Board board{.stock = PileOf(pileList), .waste = PileOf(transList)};
  std::ranges::transform(tableLists, board.columns.begin(), PileOf);
  std::ranges::transform(destLists, board.foundations.begin(), PileOf);
  return board;
}

// Adds up the steps of the cards below `index`, which must not exceed the column's size. With one
// face-down and two face-up cards, index 3 lies one back step and two front steps under the
// anchor.
Vec2 GameManager::ColumnPosition(int column, int index) const {
  Vec2 position = m_view.tableTransforms[column]->LocalPosition();
  for (int i = 0; i < index; ++i) {
    position.y -= tableLists[column][i]->isFront() ? FrontOffSetY() : BACK_OFFSET_Y;
  }
  return position;
}

Node& GameManager::PointAt(const Card& card, const Prefab& prefab, Vec2 offset) const {
  Node& pointer = Instantiate(prefab, *m_view.canvasGO);
  pointer.SetPosition(card.node().Position());
  pointer.anchoredPosition += offset;
  return pointer;
}

void GameManager::resetGameData() {
  HideHintImmediately();
  SetLoseUI(false);
  ResetIdleHints();
  m_nNextVoiceIndex = 0;
  m_bGameOver = m_bPlaying = m_bPauseGame = m_isAuto = false;
  m_nExchangeCount = 0;
  touchTimer = autoTimer = 0;
  // A check still waiting from the old game must not act on the next deal.
  m_autoFinishCheck.Cancel();

  cardsContainer().SetLocalPosition({0, 0});
  cardsContainer().rotation = 0;
  cardsContainer().SetScale(1);
  RemoveAllCards();

  m_view.m_goRewardBox->SetActive(false);
  m_bShowBoxFinish = false;
  m_fSpinRewardTimeDelay = 0;
  m_nRandomShowBoxTime = Random().Range(kEarliestRewardBox, kLatestRewardBox + 1);

  m_bMagicWandIsShowed = m_bMagicWandOpenWhenFailed = false;
}

void GameManager::RemoveAllCards() {
  // allCards is emptied first, so a RefreshCardColliders call made while the cards go finds
  // nothing to do.
  for (const auto& card : std::exchange(allCards, {})) {
    if (!card) continue;
    card->node().SetActive(false);  // ends its move: it must not report an arrival any more
    card->node().Destroy();
  }
  pileList.clear();
  transList.clear();
  tableLists = {};
  destLists = {};
  stepInfos.clear();
  // The block panel is released only if a wand move was under way.
  if (std::exchange(m_magicWandInfo, std::nullopt)) UIMgr::current()->TriggerBlockPanel(false);
}

void GameManager::BackToMenu() {
  m_pGameData = nullptr;
  m_view.m_goHideInMenu->SetActive(false);
  resetGameData();
}

void GameManager::ChangeLeftOrRightHand() {
  const bool leftHand = PlayerStorageMgr::S().isUseLeftHand();
  const float y = m_view.pileGO->LocalPosition().y;
  MovePile(*m_view.pileGO, pileList, {StockX(leftHand), y});
  for (int i = 0; i < TOTAL_SUITS; ++i) {
    MovePile(*m_view.destTransforms[i], destLists[i], {FoundationX(i, leftHand), y});
  }
  for (int i = 0; i < kWasteSlots; ++i) {
    m_view.transTransforms[i]->SetLocalPosition({WasteX(i, leftHand), y});
  }
  // Reads the slots' positions, so it must follow the loop that moves them.
  RefreshTransList(false);
}

void GameManager::RefreshTableList() {
  const bool large = PlayerStorageMgr::S().isLargerTextCard();
  // The exchange stores the new size and yields the old one; if they are equal, the columns
  // already fit.
  if (std::exchange(m_bLargerTextCard, large) == large) return;
  for (int column = 0; column < TABLE_COLS; ++column) {
    int index = 0;
    for (const auto& card : tableLists[column])
      card->SetPos(ColumnPosition(column, index++), false);
  }
}

void GameManager::RefreshAllCardsRes() {
  for (const auto& card : allCards) {
    card->SetInfo(*CardHelper::Num2CardInfo(card->cardInfo().CardId()));
  }
}

void GameManager::RefreshCards(bool anim) {
  if (!m_bGameOver) Run(RefreshNextFrame(anim));
}

Routine GameManager::RefreshNextFrame(bool anim) {
  co_await NextFrame();
  RefreshTransList(anim);
  RefreshNextCard();
  RefreshCardColliders();
}

void GameManager::RefreshTransList(bool anim) {
  const int size = static_cast<int>(transList.size());
  // Only the last cards fan out, and the older ones share slot 0. With three slots and five cards,
  // the slots are 0, 0, 0, 1 and 2; two cards take 0 and 1.
  const int unfanned = std::max(0, size - kWasteSlots);
  for (int i = 0; i < size; ++i) {
    const int slot = std::max(0, i - unfanned);
    // The order goes first: an animated SetPos raises the card for its flight and later returns it
    // to the order stored here. The other way round, the card would drop out of the flight layer
    // at once.
    transList[i]->SetOrder(i + 1, true);
    transList[i]->SetPos(m_view.transTransforms[slot]->LocalPosition(), anim, i);
  }
}

void GameManager::RefreshNextCard() {
  // Clearing each link first frees cards that have left a column or become its last one. A stale
  // link would make GetSelfAndNextCards drag along cards that no longer lie there.
  for (const auto& card : allCards) card->SetNextCard(nullptr);
  for (const CardList& column : tableLists) {
    for (size_t i = 1; i < column.size(); ++i) column[i - 1]->SetNextCard(column[i].Get());
  }
}

void GameManager::RefreshCardColliders() {
  // While a tutorial deal is set, the colliders are left as they are.
  if (m_guideDeal || allCards.empty()) return;
  for (const CardList& column : tableLists) {
    // Each face-up card can start a drag, since a run may be taken from its middle.
    for (const auto& card : column) card->cardCollider().SetEnabled(card->isFront());
  }
  LetOnlyTopBeTouched(transList);
  std::ranges::for_each(destLists, LetOnlyTopBeTouched);
  for (const auto& card : pileList) card->cardCollider().SetEnabled(false);
  if (ButtonSpin::IsFreeSpinGuideDue()) {
    RefreshBoxOnExtraList();
  }
}

void GameManager::SetNextVoice(bool bRevert, bool bPlay) {
  if (bRevert && !m_isAuto) m_nNextVoiceIndex = 0;
  if (!bPlay) return;
  const auto& clips = m_view.m_soundGotoDest;
  UIMgr::current()->PlaySound(clips[m_nNextVoiceIndex]);
  const size_t next = m_nNextVoiceIndex + 1;
  // With four clips, moves by hand play 0, 1, 2, 3 and then stay on 3, while automatic play wraps
  // round to 0. There must be at least one clip.
  m_nNextVoiceIndex = m_isAuto ? next % clips.size() : std::min(next, clips.size() - 1);
}

void GameManager::PlayArrivalEffect(int foundation, const CardInfo& info) {
  const Node& anchor = *m_view.destTransforms[foundation];
  auto* effect = anchor.ChildCount() > 0 ? anchor.Child(0).Get<ParticleEmitter>() : nullptr;
  if (!effect) return;
  // The ace opens a foundation and settles its suit, so later cards reuse the sprite set here.
  // Suits count from 1 and the materials from 0.
  if (info.cardNum == Solitaire::kAce) {
    effect->settings.sprite =
        ResMgr::S().GetParticleSuitMaterial(static_cast<int>(info.cardSuit) - 1);
  }
  effect->Play();
}

}  // namespace patience
