/*
 * Finds the possible moves and shows them as flying ghost cards, on a click or after a time
 * without input. UpdateIdleHints first lets the button pulse and later calls OnCardHint, which
 * gets its moves from AutoMove and starts a FakeMove for each card concerned. AutoMove also makes
 * the real moves of automatic play. Running hints are held in m_hintTasks and permitted by
 * canHint; HideHintImmediately ends both.
 */
#include "engine/scene/box_collider.h"
#include "engine/services.h"
#include "engine/ui/canvas.h"
#include "framework/event_system.h"
#include "shell/actions/fade_action.h"
#include "shell/motion/move2d.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"
#include "solitaire/game_manager.h"

namespace patience {
namespace {

using Halvo::eGameMessage;

// Seconds without input: the hint button pulses, stops, and then hints play by themselves.
constexpr float kPulseFrom = 8;
constexpr float kPulseUntil = 20;
constexpr float kIdleHintInterval = 12;
constexpr float kFirstIdleHintDelay = 2;

constexpr float kGhostFlightTime = 0.5f;
constexpr int kBlinks = 6;

}  // namespace

// Entry i of the result is the lowest card of move i, and entry i of posList is its target.
// Targets are appended, so posList must come in empty for the indexes to match. With realMove the
// first move is played, or the stock is turned if there is none.
CardList GameManager::AutoMove(bool realMove, std::vector<Vec2>& posList) {
  const auto moves = Solitaire::FindMoves(Snapshot());
  CardList candidates;
  for (const auto& [from, to, count] : moves) {
    candidates.push_back(TopCards(from, count).front());
    // The target in a column is the slot after its present cards: with four cards there, index 4.
    posList.push_back(to.status == CardStatus::Table
                          ? ColumnPosition(to.column, std::ssize(Cards(to)))
                          : Anchor(to).LocalPosition());
  }
  // Reset even when only looking, since CheckLose relies on it.
  if (!moves.empty()) m_nExchangeCount = 0;
  // ExchangePileAndTrans comes back here through CheckLose, but with realMove false, so the
  // recursion stops there.
  if (realMove) moves.empty() ? ExchangePileAndTrans() : Play(moves.front());
  return candidates;
}

CardList GameManager::AutoMove(bool realMove) {
  std::vector<Vec2> unused;
  return AutoMove(realMove, unused);
}

// OnFrame skips this while a dialog is open, so the timers stand still meanwhile.
void GameManager::UpdateIdleHints() {
  if (currentHintType == HintType::Card) {
    cardHintTimer += Time::Delta();
    if (cardHintTimer < kIdleHintInterval) return;
    cardHintTimer = 0;
    OnCardHint(false);
    return;
  }
  // Keeping the previous value makes the pulse start once, in the frame that crosses the limit,
  // such as from 7.99 to 8.01.
  const float before = std::exchange(buttonHintTimer, buttonHintTimer + Time::Delta());
  if (before < kPulseFrom && buttonHintTimer >= kPulseFrom) OnButtonHint();
  if (buttonHintTimer >= kPulseUntil) {
    OnStopButtonHint();
    // The timer starts at 12 - 2 = 10, so the first hint plays about 22 s after the last input and
    // the next about 34 s after it.
    cardHintTimer = kIdleHintInterval - kFirstIdleHintDelay;
    currentHintType = HintType::Card;
  }
}

void GameManager::ResetIdleHints() {
  buttonHintTimer = cardHintTimer = 0;
  currentHintType = HintType::Button;
}

void GameManager::OnButtonHint() {
  if (m_bGameOver || m_isAuto || m_bLose) return;
  // Must come before the message, because dismissing sends the same message with false.
  DismissHints();
  Halvo::Send(eGameMessage::TriggerAutoHint, true);
}

void GameManager::OnStopButtonHint() { Halvo::Send(eGameMessage::TriggerAutoHint, false); }

void GameManager::OnClickHint() {
  SFXMgr::S().Card(CardSound::Hint);
  ResetIdleHints();
  OnCardHint(true);
}

// Ignored while a ghost is still flying, so repeated clicks do not pile up hints.
void GameManager::OnCardHint(bool isClick) {
  if (m_bGameOver || m_isAuto || m_bLose || cardsContainer().FindChild(kGhostName)) return;
  DismissHints();
  // Set after DismissHints, which clears it; FakeMove gives up without it.
  canHint = true;

  const int moves = ShowMoveHints();
  // Moves are shown one after another: three take 3 * HINT_DELAY, and a draw hint takes one.
  const float lifeTime = std::max(moves, 1) * HINT_DELAY;
  if (moves == 0) ShowDrawHint(isClick);
  if (moves > 0 || !pileList.empty()) UIMgr::current()->ShowGrayPanel(lifeTime);
  // Kept with the hint's tasks so that a dismissal cancels it. Otherwise it could switch off the
  // text of a later hint.
  m_hintTasks.push_back(After(lifeTime, [] { Halvo::Send(eGameMessage::TriggerMoveHint, false); }));
}

int GameManager::ShowMoveHints() {
  std::vector<Vec2> targets;
  const CardList candidates = AutoMove(false, targets);
  const int sum = static_cast<int>(candidates.size());
  for (int i = 0; i < sum; ++i) {
    int j = 0;
    // The cards of one group share index i and so fly together, each one offset lower and one
    // order higher than the card before.
    for (const auto& card : candidates[i]->GetSelfAndNextCards()) {
      const Vec2 to = targets[i] - Vec2(0, FrontOffSetY() * j);
      m_hintTasks.push_back(Run(FakeMove(card, canvasOrder + 1 + j++, to, i, sum)));
    }
  }
  return sum;
}

// With cards in the stock, a ghost flies to the waste. With only the waste left, the empty pile
// blinks. With neither, a click leads to the wand or the loss, while an idle hint does nothing.
void GameManager::ShowDrawHint(bool isClick) {
  if (!pileList.empty()) {
    // With three slots, an empty waste gives slot 0 and five cards give min(5, 2) = 2. There must
    // be at least one slot, or the unsigned subtraction wraps.
    const size_t slot = std::min(transList.size(), m_view.transTransforms.size() - 1);
    const Vec2 to = m_view.transTransforms[slot]->LocalPosition();
    m_hintTasks.push_back(Run(FakeMove(pileList.back(), canvasOrder + 1, to, 0, 0)));
  } else if (!transList.empty()) {
    HaloEffect(*m_view.pileGO);
    Halvo::Send(eGameMessage::TriggerMoveHint, true, Tr("Draw"));
  } else if (isClick) {
    OfferWandOrLose();
  }
}

Routine GameManager::FakeMove(Ref<Card> cardObj, int order, Vec2 to, int index, int sum) {
  co_await Seconds(index * HINT_DELAY);
  // During the wait the hint may have been dismissed or the card destroyed.
  if (!canHint || !cardObj) co_return;

  Node& ghost = Instantiate(m_view.cardPrefab, cardsContainer());
  ghost.Add<Canvas>(SortingLayer::Hud);  // above the grey panel
  HaloEffect(ghost);
  Card& card = ghost.Require<Card>();
  // IsUnderPointer accepts only the topmost collider, so an active one here could take a press
  // from the real table.
  card.cardCollider().SetEnabled(false);
  card.SetInfo(cardObj->cardInfo());
  card.SetFrontImmediately(cardObj->isFront(), false);
  card.SetOrder(order, true);
  ghost.SetLocalPosition(cardObj->node().LocalPosition());
  // The name is how OnCardHint and HideHintImmediately find the ghosts.
  ghost.name = kGhostName;
  ghost.Add<Move2d>(to, kGhostFlightTime);
  ghost.DestroyAfter(HINT_DELAY);

  Halvo::Send(eGameMessage::TriggerMoveHint, true,
              sum > 0 ? fmt::format("{}: {}/{}", Tr("Move"), index + 1, sum) : Tr("Draw"));
}

void GameManager::HaloEffect(Node& obj) { obj.Require<FadeAction>().times = kBlinks; }

void GameManager::HideHintImmediately() {
  canHint = false;
  OnStopButtonHint();
  Halvo::Send(eGameMessage::TriggerMoveHint, false);
  // Now, not at the next settle: the press that ends a hint also reaches the card behind it.
  for (Node* ghost : GetChildrenByName(cardsContainer(), kGhostName)) ghost->DestroyNow();
  for (Node* panel : GetChildrenByName(*m_view.canvasGO, "GrayPanel")) panel->DestroyNow();
  // This also stops moves still waiting for their turn. Clearing canHint alone would not do, since
  // the next hint sets it again.
  for (Task& task : std::exchange(m_hintTasks, {})) task.Cancel();
}

void GameManager::DismissHints() {
  HideHintImmediately();
  SetLoseUI(false);
}

// The matches are collected before the caller destroys them, so the tree does not change during
// the walk.
std::vector<Node*> GameManager::GetChildrenByName(const Node& obj, std::string_view name) {
  std::vector<Node*> found;
  for (Node* child : obj.Children()) {
    if (child->name == name) found.push_back(child);
    std::ranges::copy(GetChildrenByName(*child, name), std::back_inserter(found));
  }
  return found;
}

}  // namespace patience
