/*
 * Plays a timed show of cards and then pays for the one that is tapped. The first frame fills the
 * cards, records the layout and queues the stages, which run by the clock and do not wait for one
 * another. The shuffle reorders the cards but not the rewards, so a reward is found by a card's
 * index and not by its present slot. Flips toggle a card's side: dealing turns it up, gathering
 * turns it down and the pick turns it up again, and one flip more or less would show the wrong
 * side.
 */
#include "rewards/offers/flip_card/ui_flip_card_dialog.h"

#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/anim/tween.h"
#include "engine/io/strings.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/event_system.h"
#include "rewards/offers/flip_card/ui_ad_reward_card.h"
#include "services/ads/ad_mgr.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"
#include "shell/utils.h"

namespace patience {
namespace {

using PerSlot = UIFlipCardDialog::PerCard<float>;

constexpr PerSlot kCardAppearDelay{0.5f, 0.1f, 0.3f, 0.1f, 0.3f};
// The last card sets off after 0.8 s and travels for 0.5 s, so it arrives at 3 + 1.3 = 4.3 s, just
// when the shuffle starts. Longer delays need a later kShuffleAt.
constexpr PerSlot kCardCombineDelay{0, 0.2f, 0.4f, 0.6f, 0.8f};
// These go by the slot after the shuffle. The last card lands at 4.3 + 0.4 + 0.6 = 5.3 s, shortly
// before taps are let in at kPickAt.
constexpr PerSlot kCardSeparateDelay{0, 0.1f, 0.3f, 0.2f, 0.4f};
// The upper cards, slots 1 and 4, turn about a line near their top, and the lower ones, 2 and 3,
// about a line near their bottom.
constexpr PerSlot kCombineFlipPivot{0.5f, 0.9f, 0.1f, 0.1f, 0.9f};
constexpr float kMiddlePivot = 0.5f;

// Seconds from the opening.
constexpr float kTitleAt = 1.4f;
// The last card dealt waits 0.5 s, spins for 0.5 s and flips for 0.5 s, so the whole hand lies
// open from about 1.5 s until this moment.
constexpr float kGatherAt = 3;
constexpr float kShuffleAt = 4.3f;
constexpr float kPickAt = 5.4f;

constexpr Vec2 kFoldedTitle{260, 123};
constexpr Vec2 kUnfoldedTitle{600, 123};
// Matches the centre of the claim light in BuildFlipCardDialog, so that the picked card lies in
// the middle of its glow.
constexpr Vec2 kPickedPosition{0, 60};
constexpr float kPickedScale = 1.2f;
constexpr float kPopSeconds = 0.3f;

Tween PopTo(Node& node, float scale) {
  return tween::Scale(node, scale, kPopSeconds).SetEase(Ease::InOutQuad);
}

Tween PopIn(Node& node) {
  node.SetScale(0);
  node.SetActive(true);
  return PopTo(node, 1);
}

}  // namespace

void UIFlipCardDialog::OnCreate() {
  VoDialog::OnCreate();
  // A negative stored count is read as zero. The orders repeat after three claims: with 4 claims,
  // 4 % 3 = 1 picks the second row, and the slots get 75, 25, 50, 25 and 50 coins.
  const int claims = std::max(PlayerStorageMgr::S().todayFlipCardCount(), 0);
  const auto& order = kAdRewardOrderDefine[claims % kAdRewardOrderDefine.size()];
  for (int slot = 0; slot < kCardCount; ++slot) {
    m_adRewards[slot] = kAdRewardValueDefine[order[slot]];
    m_usingSpriteAdRewards[slot] = m_view.m_spriteAdRewards[order[slot]];
  }
}

void UIFlipCardDialog::OnFirstFrame() {
  VoDialog::OnFirstFrame();
  for (int slot = 0; slot < kCardCount; ++slot) {
    m_view.m_cards[slot]->SetData(slot, false, m_adRewards[slot], m_usingSpriteAdRewards[slot],
                                  Guard([this](UIAdRewardCard& card) { OnClickedCard(card); }));
  }
  // InitUI has to come first, because the animations head for the positions and scales that it
  // records.
  InitUI();
  StartAppearAnimation();
  Halvo::Send(Halvo::eGameMessage::TriggerGameUpdate, false);
}

void UIFlipCardDialog::OnDestroy() {
  VoDialog::OnDestroy();
  // Sent on destruction, so the game resumes whether the dialog was claimed or closed.
  Halvo::Send(Halvo::eGameMessage::TriggerGameUpdate, true);
}

void UIFlipCardDialog::InitUI() {
  auto& slots = m_cardOriginalPositions;
  for (int slot = 0; slot < kCardCount; ++slot) {
    // The places must be read before the loop below overwrites them with the starting points.
    slots[slot] = m_view.m_cards[slot]->node().anchoredPosition;
    m_cardOriginalScales[slot] = m_view.m_cards[slot]->node().scale.x;
  }
  const float edge = Utils::GetCanvasSize().y / 2;
  // The middle card grows where it lies and the others come in from the top and bottom edges.
  // Slots 2 and 4 start in the opposite column and cross the table, while 1 and 3 come straight
  // in.
  const PerCard<Vec2> starts{
      {{0, 0}, {slots[0].x, edge}, {slots[3].x, -edge}, {slots[4].x, -edge}, {slots[1].x, edge}}};
  for (int slot = 0; slot < kCardCount; ++slot) {
    Node& card = m_view.m_cards[slot]->node();
    card.anchoredPosition = starts[slot];
    card.SetScale(0);
    card.rotation = 180;
  }

  m_titleOriginalPisition = m_view.m_rtTitle->anchoredPosition;
  m_view.m_rtTitle->anchoredPosition.y = edge + m_view.m_rtTitle->Size().y / 2;
  m_view.m_rtTitle->sizeDelta = kFoldedTitle;
  m_view.m_closeButton->onClick.Add(this, &UIFlipCardDialog::OnClickClose);
  m_view.m_claimButton->onClick.Add(this, &UIFlipCardDialog::OnClickClaim);
  m_view.m_imageClaimMask->color = kClear;
  for (Node* later :
       {&*m_view.m_rtTitle, &m_view.m_closeButton->node(), &m_view.m_claimButton->node(),
        &m_view.m_imageClaimMask->node(), &m_view.m_textClickHint->node()}) {
    later->SetActive(false);
  }
}

void UIFlipCardDialog::StartAppearAnimation() {
  Run(DealCards());
  After(kTitleAt, [this] { ShowTitle(); });
  After(kGatherAt, [this] { GatherCards(); });
  After(kShuffleAt, [this] { ShuffleCards(); });
  After(kPickAt, [this] { InvitePick(); });
}

Routine UIFlipCardDialog::DealCards() {
  co_await NextFrame();
  for (int slot = 0; slot < kCardCount; ++slot) {
    UIAdRewardCard& card = *m_view.m_cards[slot];
    const auto inTurn = [slot](Tween move) {
      return move.SetEase(Ease::InOutSine).SetDelay(kCardAppearDelay[slot]);
    };
    inTurn(tween::Scale(card.node(), m_cardOriginalScales[slot], 0.5f));
    inTurn(tween::MoveAnchored(card.node(), m_cardOriginalPositions[slot], 0.55f));
    // The flip waits for the end of the spin, so the face appears on an upright card.
    inTurn(tween::Rotate(card.node(), 0, 0.5f)).OnComplete(&card, [&card] {
      card.Filp(kMiddlePivot, 0);
    });
  }
}

void UIFlipCardDialog::ShowTitle() {
  constexpr float kUnfoldDelay = 0.4f;
  Node& title = *m_view.m_rtTitle;
  title.SetActive(true);
  title.scale = {0.5f, 1};
  tween::MoveAnchored(title, m_titleOriginalPisition, 0.5f).SetEase(Ease::OutBack);
  tween::Size(title, kUnfoldedTitle, 0.35f).SetEase(Ease::InOutSine).SetDelay(kUnfoldDelay);
  tween::Scale(title, 1, 0.45f).SetEase(Ease::OutBack).SetDelay(kUnfoldDelay);
  // The delay counts from the title's entry, so the way out appears about 2.4 s after the opening.
  PopIn(m_view.m_closeButton->node()).SetDelay(1);
}

void UIFlipCardDialog::GatherCards() {
  for (int slot = 0; slot < kCardCount; ++slot) {
    UIAdRewardCard& card = *m_view.m_cards[slot];
    tween::MoveAnchored(card.node(), {0, 0}, 0.5f)
        .SetEase(Ease::InOutSine)
        .SetDelay(kCardCombineDelay[slot])
        .OnStart(&card, [&card, slot] { card.Filp(kCombineFlipPivot[slot], 0); });
  }
}

void UIFlipCardDialog::ShuffleCards() {
  // Only the references trade places. A card with index 2 that lands in slot 0 flies to the place
  // of slot 0 but still pays m_adRewards[2].
  for (auto& card : m_view.m_cards) std::swap(card, m_view.m_cards[Random().Range(0, kCardCount)]);
  for (int slot = 0; slot < kCardCount; ++slot) {
    UIAdRewardCard& card = *m_view.m_cards[slot];
    tween::MoveAnchored(card.node(), m_cardOriginalPositions[slot], 0.6f)
        .SetEase(Ease::InOutQuart)
        .SetDelay(kCardSeparateDelay[slot])
        .OnComplete(&card, [&card] { card.Drift(); });
  }
  SFXMgr::S().Card(CardSound::DealCards);
}

void UIFlipCardDialog::InvitePick() {
  PopIn(m_view.m_textClickHint->node());
  for (const auto& card : m_view.m_cards) card->ActiveClick(true);
}

void UIFlipCardDialog::OnClickedCard(UIAdRewardCard& picked) {
  Node& hint = m_view.m_textClickHint->node();
  PopTo(hint, 0).OnComplete(this, [&hint] { hint.SetActive(false); });
  for (int slot = 0; slot < kCardCount; ++slot) {
    // Taps go off on the whole hand at once, so a second card cannot be picked.
    m_view.m_cards[slot]->ActiveClick(false);
    // The picked card turns over in the first 0.5 s. The rest follow from slot to slot, from 0.65
    // s for slot 0 to 1.25 s for slot 4.
    if (m_view.m_cards[slot] != &picked)
      m_view.m_cards[slot]->Filp(kMiddlePivot, (slot + 1) * 0.15f + 0.5f);
  }
  m_reward = m_adRewards[picked.index()];
  PresentCard(picked);
  OfferClaim();
}

void UIFlipCardDialog::PresentCard(UIAdRewardCard& card) {
  m_view.m_imageClaimMask->node().SetActive(true);
  tween::Tint(*m_view.m_imageClaimMask, kBlack.WithAlpha(0.5f), kPopSeconds);
  // As a child of the mask, the card is not dimmed with the rest.
  card.node().SetParent(&m_view.m_imageClaimMask->node(), true);
  for (const Tween& move : {tween::MoveAnchored(card.node(), kPickedPosition, kPopSeconds),
                            tween::Scale(card.node(), kPickedScale, kPopSeconds)}) {
    move.SetEase(Ease::InOutSine).SetDelay(0.2f);
  }
  // The flip scales the content while the tweens above scale the card's node, so the two do not
  // fight over one value.
  card.Filp(kMiddlePivot, 0);
  card.Flash();
}

void UIFlipCardDialog::OfferClaim() {
  // The start comes after the delay, so the interstitial is asked for 0.6 s into the reveal, as
  // the button begins to grow.
  PopIn(m_view.m_claimButton->node()).SetDelay(0.6f).OnStart(this, [this] {
    ADMgr::S().ShowInterstitialAD(interstitialADID);
  });
  m_view.m_imageClaimLight->color = kWhite.WithAlpha(0);
  tween::Tint(*m_view.m_imageClaimLight, kWhite, 0.5f).SetDelay(0.4f);
  // Once a card is picked, the close button gives way to the claim, so the reward is not passed up
  // by a stray tap.
  m_view.m_closeButton->node().SetActive(false);
}

void UIFlipCardDialog::OnClickClaim() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  auto& storage = PlayerStorageMgr::S();
  // The new count selects the order of the next hand. It stops at the largest int instead of
  // wrapping to a negative number.
  storage.set_todayFlipCardCount(SaturatingAdd(storage.todayFlipCardCount(), 1));
  UIMgr::current()->CloseUIDialog(eUIClassName::FlipCardDialog);
  // The reward and the callback are read after the close request, so this relies on the dialog
  // outliving that call.
  DataManager::S().AddCoin(m_reward, true);
  CallOnce(closeCallback);
}

// Pays nothing and leaves the day's count alone, so the next dialog that day deals the same order.
void UIFlipCardDialog::OnClickClose() {
  CallOnce(closeCallback);
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  UIMgr::current()->CloseUIDialog(eUIClassName::FlipCardDialog);
}

}  // namespace patience
