/*
 * Holds the cards of a deal in columns, stock rows and completed runs, and moves them between
 * these lists while their nodes fly. The lists change at once and the animations catch up, so
 * `Snapshot` reads the lists and not the screen. A deal starts with `PrepareDeal` and its flights,
 * or with `PlaceCards`, which sets a board down in place. Delayed steps are posted under `m_deal`,
 * which `Reset` replaces for each new deal.
 */
#include "spider/cards/card_table.h"

#include <fmt/format.h>

#include "engine/services.h"
#include "framework/log.h"
#include "framework/pools/game_object_pool_mgr.h"
#include "framework/timer/timer.h"
#include "shell/sfx_mgr.h"

namespace patience::Spider {

using CardDefine::GetActionTime;
using Halvo::Timer;

CardTable::CardTable(Piles piles, std::string poolName)
    : m_piles(std::move(piles)), m_poolName(std::move(poolName)) {}

CardTable::~CardTable() = default;

void CardTable::OnCreate() {
  for (int i = 0; i < StackCount; ++i) m_listStacks.emplace_back(i, *m_piles.m_goStacks[i]);
}

void CardTable::OnDestroy() {
  if (Application::IsQuitting()) return;
  m_nGameNumber = kNoDealNumber;
  Reset();
  if (m_poolCards) m_poolCards->RemoveAllObject(true, false);
}

void CardTable::Reset() {
  m_deal = std::make_unique<Object>();
  for (CardStack& stack : m_listStacks) stack.Clear();
  m_listExtras.clear();
  m_listCompleted.clear();
  // Goes by the node tree, after the lists have let go of their cards, so it also reaches cards
  // that were in no list.
  for (SpiderCard* card : node().GetAllInChildren<SpiderCard>()) card->node().DestroyNow();
  m_piles.m_goExtraArea->sizeDelta.x = kStockWidth;
  m_bExtraCardEmpty = false;
  m_bGameOver = false;
}

Board CardTable::Snapshot() const {
  Board board{.completed = FacesOf(m_listCompleted)};
  std::ranges::transform(m_listStacks, board.columns.begin(), &CardStack::Faces);
  std::ranges::transform(m_listExtras, std::back_inserter(board.stock), FacesOf);
  return board;
}

int CardTable::Later(float seconds, Action step) {
  return Timer::S().Post2Scale(
      m_deal.get(), [step](int) { step(); }, seconds);
}

int CardTable::Repeat(float seconds, Action step) {
  return Timer::S().Post2Scale(
      m_deal.get(), [step](int) { step(); }, seconds, Timer::kForever);
}

void CardTable::CancelTimer(int& id) {
  // The id is cleared as it is read, so a second call does nothing.
  if (id != Timer::kNone) Timer::S().Cancel(std::exchange(id, Timer::kNone));
}

void CardTable::LowerPiles(float cardScale) {
  // At scale 1.25 this is 21.75: the columns drop by 43.5, the stock and finish area by 21.75. It
  // subtracts from the present positions, so calling it again lowers them further.
  const float growth = CardDefine::kCardSize.y * (cardScale - 1);
  m_piles.ColumnArea().anchoredPosition.y -= 2 * growth;
  m_piles.m_goExtraArea->anchoredPosition.y -= growth;
  m_piles.m_goFinishArea->anchoredPosition.y -= growth;
}

// Searches the columns only; a card in the stock or a completed run gives nothing.
std::optional<Place> CardTable::Find(const SpiderCard& card) const {
  for (const CardStack& stack : m_listStacks) {
    if (const int position = stack.GetCardPos(card); position >= 0)
      return Place{stack.Index(), position};
  }
  return std::nullopt;
}

SpiderCard& CardTable::NewCard(const Card& face, Node& pile, char joint) {
  if (!m_poolCards) {
    m_poolCards = Halvo::GameObjectPoolMgr::S().CreatePool(
        m_poolName, m_piles.m_prefabCard, kCardCount, kCardCount, &Halvo::UIPoolStrategy::S());
  }
  Node& object = *m_poolCards->Allocate();
  object.name = fmt::format("{}{}{}", NameOf(face.suit), joint, NameOf(face.value));
  object.SetParent(&pile, false);
  auto& card = object.Require<SpiderCard>();
  card.PlaceAt({0, 0});
  card.InitCard(InputTarget(), face.suit, face.value);
  return card;
}

void CardTable::PrepareDeal(const Board& deal) {
  Node& waiting = *m_piles.m_goCardInitArea;
  for (const auto& faces : deal.stock) {
    // The size is read before the new row is appended, so it is that row's index. `m_listExtras`
    // must therefore start empty.
    Node& row = *m_piles.m_goExtraRows[m_listExtras.size()];
    CardList& cards = m_listExtras.emplace_back();
    for (const Card& face : faces) cards.emplace_back(NewCard(face, waiting))->MoveUnder(row);
  }
  for (CardStack& stack : m_listStacks) {
    for (const Card& face : deal.columns[stack.Index()]) stack.Add(NewCard(face, waiting));
  }
}

void CardTable::PlaceCards(const Board& board, char joint, bool animateTurns) {
  for (int row = 0; row < std::ssize(board.stock); ++row) {
    for (const Card& face : board.stock[row])
      PutInStock(NewCard(face, *m_piles.m_goExtraRows[row], joint), row);
  }
  for (CardStack& stack : m_listStacks) {
    for (const Card& face : board.columns[stack.Index()]) {
      SpiderCard& card = NewCard(face, stack.Anchor(), joint);
      // Turned up before it is added, so that the pick-up flags count it as face up.
      if (face.faceUp) card.SetVisible(true, animateTurns);
      stack.Add(card);
      // Comes after `Add`, since the place of the last card depends on the count.
      card.PlaceAt(stack.GetLastCardLocalPosition(true));
      card.ChangeSortingOrder(stack.Count() - 1, false);
    }
    // Laid out as the live table would have it, squeezed where it reaches down the screen.
    if (stack.IsOverHeight()) stack.FixOverHeight(true);
  }
}

void CardTable::PutInStock(SpiderCard& card, int row, bool orderLater) {
  // A row equal to the count opens a new one; a larger row makes `at` throw.
  if (row == CountOfExtraDealingsLeft()) m_listExtras.emplace_back();
  m_listExtras.at(row).emplace_back(card);
  card.MoveUnder(*m_piles.m_goExtraRows[row]);
  card.SetTouchEnable(false);
  if (!orderLater) card.ChangeSortingOrder(StockOrder(row), false);
}

void CardTable::NoteEmptyStock() {
  // The exchange lets the message out once, until `Reset` clears the flag.
  if (!std::exchange(m_bExtraCardEmpty, true) && !AllCompleted()) Halvo::Log::w("lose game");
}

int CardTable::TakeRow() {
  constexpr float kTurnDelay = 0.06f;
  // At least one row must be left. The last one is taken, and its card i goes to column i; the
  // count returned tells `FlyRow` how many columns took part.
  const CardList row = std::move(m_listExtras.back());
  m_listExtras.pop_back();
  const int count = static_cast<int>(row.size());
  for (int i = 0; i < count; ++i) {
    row[i]->Reveal(true, kTurnDelay);
    row[i]->SetTouchEnable(true);
    GetStack(i).Add(*row[i]);
  }
  return count;
}

void CardTable::FlyOpeningDeal() {
  SFXMgr::S().Card(CardSound::DealCards);
  for (CardStack& stack : m_listStacks) {
    for (int i = 0; i < stack.Count(); ++i)
      stack.GetCard(i).DoAction(action::Deal{stack.Index(), i, true});
  }
}

void CardTable::SettleStock() {
  constexpr float kFlight = 0.2f, kStagger = 0.05f;
  for (int row = 0; row < CountOfExtraDealingsLeft(); ++row) {
    for (const auto& card : m_listExtras[row]) {
      card->SetTouchEnable(false);
      card->ChangeSortingOrder(StockOrder(row), false);
      // Rows leave one after another: row 3 waits 0.15 s.
      card->FlyTo({0, 0}, kFlight).SetDelay(row * kStagger);
    }
  }
}

void CardTable::FlyRow(int cardCount) {
  SFXMgr::S().Card(CardSound::DealOneRow);
  for (CardStack& stack : std::span(m_listStacks).first(cardCount)) {
    // The squeeze is settled first, so that the flight's target below already allows for it. Each
    // of these columns must hold a card.
    stack.FixOverHeight(false);
    stack.GetLastCard()->DoAction(action::Deal{.column = stack.Index(),
                                               .position = stack.Count() - 1,
                                               .rowTarget = stack.GetLastCardLocalPosition(false)});
  }
  // Runs are looked for only after this delay, when the dealt row has had time to fly.
  Later(kFinishAfterRow, [this, cardCount] { FinishCompleteRuns(cardCount); });
}

bool CardTable::FinishCompleteRuns(int columnCount) {
  bool found = false;
  for (CardStack& stack : std::span(m_listStacks).first(columnCount)) {
    if (!stack.ContainsCompleteRun()) continue;
    FinishOneRow(stack, GetActionTime(CardDefine::Action::Move, true));
    found = true;
  }
  return found;
}

void CardTable::Receive(CardStack& stack, const CardList& cards, bool animate) {
  for (const auto& card : cards) {
    stack.Add(*card);
    // Each target is worked out just after its card is added, so the card is then the last one and
    // gets its own place in the fan.
    card->DoAction(action::Move{stack.GetLastCardLocalPosition(false), animate, stack.Count() - 1});
  }
}

void CardTable::CarryRun(CardStack& stackSrc, int posSrc, CardStack& stackDest, bool animate) {
  // A copy, since the removal erases these entries from the source column.
  const CardList run = stackSrc.GetCards(posSrc);
  stackSrc.RemoveRange(posSrc, stackSrc.Count() - posSrc);
  Receive(stackDest, run, animate);
  FixOverHeightSoon({stackDest.Index(), stackSrc.Index()});
  SFXMgr::S().Card(CardSound::Move);
}

void CardTable::FixOverHeightSoon(std::vector<int> columns) {
  // Waits just past the move, so that the new layout does not cut into the flight. At speed 2 the
  // move takes 0.1 s and this runs after 0.11 s.
  Later(GetActionTime(CardDefine::Action::Move) + 0.01f, [this, columns] {
    for (const int column : columns) GetStack(column).FixOverHeight(false);
  });
}

void CardTable::CelebrateSameSuit(SpiderCard& card, const CardStack& stackDest) const {
  const SpiderCard* last = stackDest.GetLastCard();
  // Belongs before the card joins the column; afterwards the last card would be the card itself
  // and the suits would always match.
  if (m_nSuitHardCount > 1 && last && last->Suit() == card.Suit()) PlaySameSuitParicle(card);
}

void CardTable::FlyRunToSlot(const CardList& run, const Action& kingLanded) {
  constexpr float kStagger = 0.05f;
  // Taken once, before the loop adds to `m_listCompleted`, so the whole run shares one slot.
  const int slot = NextFinishSlot();
  SFXMgr::S().Card(CardSound::FinishOneRow);
  for (int i = 0; i < std::ssize(run); ++i) {
    SpiderCard& card = *m_listCompleted.emplace_back(run[i]);
    // Ends earlier animations before the new flight begins.
    card.CompleteAnimations();
    card.SetCanTouch(true);
    card.SetTouchEnable(false);
    card.MoveUnder(*m_piles.m_goFinishCards[slot]);
    card.ChangeSortingOrder(SpiderCard::kLift + i, false);
    // The flight time ignores the speed setting, but the stagger follows it: at speed 1 the card
    // at index 12 starts after 0.6 s, at speed 2 after 0.3 s.
    card.FlyTo({0, 0}, GetActionTime(CardDefine::Action::Move, true))
        .SetDelay(CardDefine::AtPlayerSpeed(i * kStagger))
        .SetEase(Ease::InOutSine)
        .OnComplete(&card, [this, &card, slot, kingLanded] {
          LandInSlot(card, slot);
          // Only the King goes on, so a run is counted once. The count drops before the callback,
          // which can then rely on it. With the King first in the run, later cards may still be
          // flying.
          if (card.Value() != CardDefine::Value::King) return;
          PlaySameSuitParicle(card);
          --m_nNeedFinishCount;
          kingLanded();
        });
  }
}

void CardTable::LandInSlot(SpiderCard& card, int slot) {
  card.ChangeSortingOrder(FinishOrder(card, slot), false);
  // The other cards are hidden under the King but stay in `m_listCompleted`, so `Snapshot` still
  // includes them.
  card.node().SetActive(card.Value() == CardDefine::Value::King);
}

}  // namespace patience::Spider
