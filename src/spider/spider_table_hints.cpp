/*
 * Shows the player where to move next, either on request or after some idle time. A requested hint
 * fills a queue of steps once; copies of the cards glide for the front step, and the end of each
 * glide pops it and starts the next, until an empty queue leads to StopHint. With no step to show,
 * an empty stack or the stock flashes instead. While recording or auto-win is on, the same click
 * handler makes real moves and calls itself again through a timer. The idle hint is separate: a
 * one-second tick counts down and makes the movable cards glow.
 */
#include <fmt/format.h>

#include "engine/services.h"
#include "engine/ui/image.h"
#include "framework/event_system.h"
#include "gameflow/bars/bottom_panel.h"
#include "gameflow/bars/top_panel.h"
#include "gameflow/game_data.h"
#include "shell/res_mgr.h"
#include "spider/rules/moves/hints.h"
#include "spider/rules/moves/move_search.h"
#include "spider/spider_table.h"

namespace patience::Spider {
namespace {

using Halvo::eGameMessage;

constexpr float kGlideSeconds = 0.8f;
constexpr float kPauseBetweenSteps = 0.5f;
constexpr float kSuggestionSeconds = 1;
constexpr float kAutoplayStep = 0.3f;
// For the outline this has to stay odd: three yoyo passes run clear to opaque, back, and to opaque
// again, so the normal sprite swapped in at the end is visible. An even count would leave it
// transparent.
constexpr int kFlashes = 3;
constexpr Color kHintYellow = Color::Hex(0xFFEB04);

void HideHintText() { Halvo::Send(eGameMessage::TriggerMoveHint, false); }

}  // namespace

void SpiderTable::OnClickHint() {
  // Auto-win passes the lock, because its own timer comes through here.
  if (IsInputLocked() && !m_bAutoWin) return;
  // Must come before HintMove, which ignores a request while steps are still queued.
  StopHint();
  m_hintDelayTime = 0;
  RunAfterAdBreak(Operation::clickMenu, [this] {
    ResetAutoHintTime(true);
    if (m_bRecording || m_bAutoWin) {
      AutoMoveForRecording();
    } else {
      HintMove();
    }
  });
}

void SpiderTable::HintMove() {
  if (!m_dicHintMoveSteps.empty()) return;
  // The cost is taken before the search, so a hint that only points at the stock costs the same.
  m_pGameData->AddScore(-kHintCost);
  for (const Move& move : GetHintCards(Snapshot().columns))
    m_dicHintMoveSteps.push_back({CardAt(move.from), move.to});
  m_nHintMoveCount = static_cast<int>(m_dicHintMoveSteps.size());
  if (m_nHintMoveCount > 0) {
    DoNextHint(kGlideSeconds, {});
  } else {
    HintExtraCards();
  }
}

void SpiderTable::DoNextHint(float fMoveTime, std::string hintText) {
  // The card is looked up anew for each step. An empty queue, or a card that is no longer in a
  // column, ends the hint.
  const auto place =
      m_dicHintMoveSteps.empty() ? std::nullopt : Find(*m_dicHintMoveSteps.front().card);
  if (!place) return StopHint();
  if (hintText.empty()) {
    // The queue shrinks while the total stays: with 3 steps at first and 2 left, 3 - 2 + 1 gives
    // "2/3".
    const auto number = m_nHintMoveCount - std::ssize(m_dicHintMoveSteps) + 1;
    hintText = fmt::format("{}: {}/{}", Tr("Move"), number, m_nHintMoveCount);
  }
  Halvo::Send(eGameMessage::TriggerMoveHint, true, hintText, false);

  m_view.m_goHintCardsArea->SetActive(true);
  Tween lastGlide;
  // Each card from the hinted one to the column's end gets a copy. They share one delay and
  // duration, so the last tween can speak for the whole run.
  for (int index = 0; const auto& card : GetStack(place->column).GetCards(place->position)) {
    lastGlide = GlideHintImage(m_dicHintMoveSteps.front(), *card, index++,
                               CardDefine::AtPlayerSpeed(fMoveTime));
  }
  lastGlide.OnComplete(this, [this] {
    RemoveHintImages();
    // StopHint may have cleared the queue during the glide, and popping an empty container is
    // undefined.
    if (m_dicHintMoveSteps.empty()) return;
    m_dicHintMoveSteps.pop_front();
    m_hintDelayTime = kPauseBetweenSteps;
    DoNextHint(kGlideSeconds, {});
  });
}

Tween SpiderTable::GlideHintImage(const HintStep& step, const SpiderCard& card, int index,
                                  float seconds) {
  Node& area = *m_view.m_goHintCardsArea;
  Node& object = Instantiate(m_piles.m_prefabCard, area);
  object.name = fmt::format("Hint_{}-{}", NameOf(step.card->Suit()), NameOf(step.card->Value()));
  // Kept invisible until the delay is over, or the copy would lie on the real card during the
  // pause.
  object.opacity = 0;
  auto& image = object.Require<SpiderCard>();
  image.InitCard(nullptr, card.Suit(), card.Value());
  image.MarkHintMove();
  image.ChangeSortingOrder(SpiderCard::kLift + index, false);
  image.PlaceAt(area.ToLocal(card.OriginalPosition()));

  const CardStack& destination = GetStack(step.destination);
  const SpiderCard* last = destination.GetLastCard();
  const Vec2 end = area.ToLocal(last ? last->OriginalPosition() : destination.Anchor().Position());
  // Copies land below the column's last card, so index 0 goes one space down and index 2 three. In
  // an empty column index 0 takes the anchor itself.
  const Vec2 below(0, -CardDefine::GetVisibleCardSpaceY() * (last ? index + 1 : index));
  return image.FlyTo(end + below, seconds)
      .SetDelay(m_hintDelayTime)
      .SetEase(Ease::InOutSine)
      .OnStart(&image, [&object] { object.opacity = 1; });
}

void SpiderTable::RemoveHintImages() {
  for (Node* image : m_view.m_goHintCardsArea->Children()) image->DestroyNow();
}

void SpiderTable::HintExtraCards() {
  const Board board = Snapshot();
  if (!board.HasOnlyWholeRuns()) {
    for (const CardStack& stack : m_listStacks) {
      if (stack.Count() > 0) continue;
      FlashOutline(stack);
      Halvo::Send(eGameMessage::TriggerMoveHint, true, Tr("Move a card to an empty stack"));
    }
    Later(kSuggestionSeconds, HideHintText);
    // An empty column is suggestion enough. Without one, control falls through to the stock.
    if (board.HasEmptyColumn()) return;
  }
  if (board.stock.empty()) {
    Halvo::Send(eGameMessage::TriggerLoseHint, true);
    return;
  }
  FlashStock();
  Halvo::Send(eGameMessage::TriggerMoveHint, true, Tr("Draw"));
  Later(kSuggestionSeconds, HideHintText);
}

void SpiderTable::FlashOutline(const CardStack& stack) {
  constexpr float kPassSeconds = 0.5f;
  auto& outline = stack.Anchor().Require<Image>();
  // A fade still running from an earlier hint would fight the new one over the same alpha.
  tween::Kill(outline);
  outline.sprite = ResMgr::S().GetStackSprite(true);
  outline.color.a = 0;
  tween::Fade(outline, 1, kPassSeconds)
      .SetLoops(kFlashes, LoopType::Yoyo)
      .OnComplete(&outline, [&outline] { outline.sprite = ResMgr::S().GetStackSprite(false); });
}

void SpiderTable::FlashStock() {
  Image& highlight = *m_view.m_imageHintDeal;
  tween::Kill(highlight);
  // The previous flash ended at alpha 0, so the colour has to be set again each time.
  highlight.color = kHintYellow;
  highlight.node().SetActive(true);
  tween::Fade(highlight, 0, 1).SetLoops(kFlashes);
}

void SpiderTable::StopHint() {
  ResetAutoHintTime(true);
  // Cleared before the copies are destroyed, so that a glide ending now finds nothing to continue.
  m_dicHintMoveSteps.clear();
  m_view.m_goHintCardsArea->SetActive(false);
  RemoveHintImages();
  HideHintText();
  Halvo::Send(eGameMessage::TriggerFinishHint, false);
  // m_bGameOver has to be set before this call for the idle timer to end here.
  if (m_bGameOver) CancelTimer(m_nAutoHintTimer);
}

// With false only the countdown restarts and a glow stays on; with true the glow ends too.
void SpiderTable::ResetAutoHintTime(bool bStopHintAction) {
  m_nLastAutoHintTime = kIdleSeconds;
  if (!bStopHintAction) return;
  for (const auto& card : std::exchange(m_listAutoHintCards, {}))
    card->DoAction(action::StopAutoHint{});
  Halvo::Send(eGameMessage::TriggerAutoHint, false);
}

void SpiderTable::ShowAutoHint() {
  if (!m_listAutoHintCards.empty()) return;
  Halvo::Send(eGameMessage::TriggerAutoHint, true);
  const auto steps = GetHintCards(Snapshot().columns);
  if (steps.empty()) {
    // The card list stays empty on this path, so the outline flashes again after each further idle
    // period.
    const auto empty = std::ranges::find(m_listStacks, 0, &CardStack::Count);
    if (empty != m_listStacks.end()) FlashOutline(*empty);
    return;
  }
  const Place first = steps.front().from;
  m_listAutoHintCards = GetStack(first.column).GetCards(first.position);
  const action::AutoHint glow{CardAt(first).FaceSortingOrder() - 1};
  for (const auto& card : m_listAutoHintCards) card->DoAction(glow);
}

void SpiderTable::UpdateEachOneSec() {
  if (m_bPauseGame || !m_pGameData || m_pGameData->Moves() == 0) return;
  ++m_nUpdateTime;
  // The zero test comes first because a remainder by zero is undefined.
  if (m_nRandomShowBoxTime != 0 && m_nUpdateTime % m_nRandomShowBoxTime == 0)
    RefreshBoxOnExtraList();
  if (m_bPauseByInterstitial || m_bCanAutoWin) return;
  // The decrement is evaluated first, so time also runs while the other two flags hold the hint
  // back. From 3 the ticks give 2, 1, 0, and the third one shows it.
  if (--m_nLastAutoHintTime > 0 || m_bGameOver || m_bShoweMagicWand) return;
  ShowAutoHint();
  ResetAutoHintTime(false);
}

// Makes one move, or deals when there is none, then books the next step. Returning without the
// timer is what ends the chain.
void SpiderTable::AutoMoveForRecording() {
  if (AllCompleted() || m_bGameOver) {
    m_bAutoWin = false;
    return;
  }
  if (const auto move = ChooseAutoMove(Snapshot().columns)) {
    MoveToStack(CardAt(move->from), GetStack(move->to));
  } else {
    dealCards(false);
    if (m_bRecording && m_bExtraCardEmpty) return SetRecording(false);
  }
  // Switched off meanwhile, the autoplay must not end in a hint that costs points.
  Later(kAutoplayStep, [this] {
    if (m_bRecording || m_bAutoWin) OnClickHint();
  });
}

void SpiderTable::OnClickAutoWin() {
  StopHint();
  // Set before OnClickHint, which needs the flag to pass the lock and to choose autoplay over a
  // paid hint.
  m_bAutoWin = true;
  if (m_view.m_goRewardBox->ActiveSelf()) {
    m_view.m_goRewardBox->SetActive(false);
    m_bShowBoxFinish = true;
  }
  if (auto* bottom = BottomPanel::Find()) bottom->ForceHideInGame();
  if (auto* top = TopPanel::Find()) top->TriggerGameTopMenuButton(false);
  OnClickHint();
}

}  // namespace patience::Spider
