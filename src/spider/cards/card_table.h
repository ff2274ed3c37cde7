#pragma once

#include <array>
#include <memory>
#include <optional>

#include "spider/cards/card_stack.h"
#include "spider/rules/board/board.h"
#include "spider/rules/deal/deal_number.h"

namespace patience::Halvo {
class GameObjectPool;
}

namespace patience::Spider {

/// What the game's table and the replay screen have in common: ten columns, the stock and the
/// finished runs, and the flights of cards between them. It knows nothing of input, score or undo.
class CardTable : public Component {
 public:
  /// The step between the stock's rows, before the card scale.
  static constexpr float m_fExtraSpace = 30;
  /// With all five rows.
  static constexpr float kStockWidth = 180;

  struct Piles {
    Prefab m_prefabCard;
    Ref<Node> m_goCardInitArea;
    std::array<Ref<Node>, StackCount> m_goStacks;
    Ref<Node> m_goExtraArea;
    std::array<Ref<Node>, ExtrasCount> m_goExtraRows;
    Ref<Node> m_goFinishArea;
    std::array<Ref<Node>, kRunCount> m_goFinishCards;

    Node& ColumnArea() const { return *m_goStacks[0]->Parent(); }
  };

  ~CardTable() override;

  const Piles& piles() const { return m_piles; }
  CardStack& GetStack(int stack) { return m_listStacks.at(stack); }
  /// The filled rows; the last is dealt next.
  const std::vector<CardList>& Extras() const { return m_listExtras; }
  const CardList& Completed() const { return m_listCompleted; }
  int CountOfExtraDealingsLeft() const { return static_cast<int>(m_listExtras.size()); }
  int GameNumber() const { return m_nGameNumber; }
  int NeedFinishCount() const { return m_nNeedFinishCount; }
  bool IsGameOver() const { return m_bGameOver; }
  /// The cards as the rules see them.
  Board Snapshot() const;

  /// Clears the table, and drops every timer and animation of the deal that was on it.
  virtual void Reset();

 protected:
  /// Seconds from a tap move to the leaving of the run that it completes.
  static constexpr float kFinishAfterTap = 0.4f;
  /// Seconds from a dealt row to the search for runs that it completes.
  static constexpr float kFinishAfterRow = 0.5f;
  /// Seconds from the start of the opening deal until the stock slides into place.
  static constexpr float kStockSettleDelay = 1;

  CardTable(Piles piles, std::string poolName);

  void OnCreate() override;
  void OnDestroy() override;

  /// Timers of the present deal. They answer their ids.
  int Later(float seconds, Action step);
  int Repeat(float seconds, Action step);
  static void CancelTimer(int& id);

  /// Moves the piles down to make room for larger cards.
  void LowerPiles(float cardScale);
  std::optional<Place> Find(const SpiderCard& card) const;
  SpiderCard& CardAt(Place place) { return GetStack(place.column).GetCard(place.position); }
  bool AllCompleted() const { return std::ssize(m_listCompleted) == kCardCount; }
  int NextFinishSlot() const { return static_cast<int>(m_listCompleted.size()) / kRunLength; }

  // Making cards.
  virtual SpiderTable* InputTarget() { return nullptr; }
  /// Face down, at the origin of `pile`. `joint` parts the suit from the value in its name.
  SpiderCard& NewCard(const Card& face, Node& pile, char joint = '-');
  /// Makes the columns and the stock of a new deal; its cards wait off the screen.
  void PrepareDeal(const Board& deal);
  /// Makes the columns and the stock of a game under way, each card in its place.
  void PlaceCards(const Board& board, char joint, bool animateTurns);
  /// Puts the card in the stock's row, and draws it in the row's order unless `orderLater`, when
  /// the caller gives it that order once it has flown there.
  void PutInStock(SpiderCard& card, int row, bool orderLater = false);
  static int StockOrder(int row) { return row + 30; }
  static int FinishOrder(const SpiderCard& card, int slot) {
    return (slot + 1) * (card.Face().Rank() + 1);
  }

  // Dealing.
  /// Notes that a row was asked for in vain.
  void NoteEmptyStock();
  /// Turns the next row up and adds it to the columns; answers how many cards it held.
  int TakeRow();
  void FlyOpeningDeal();
  void SettleStock();
  void FlyRow(int cardCount);
  /// Starts `FinishOneRow` for each of the first columns that holds a complete run; true if any
  /// does.
  bool FinishCompleteRuns(int columnCount);

  // Moving.
  /// Appends cards to a column and sends each to its place there.
  static void Receive(CardStack& stack, const CardList& cards, bool animate);
  /// Moves a run, lays both columns out afterwards, and plays the sound.
  void CarryRun(CardStack& stackSrc, int posSrc, CardStack& stackDest, bool animate);
  /// Lays columns out again once the cards that are now starting have arrived.
  void FixOverHeightSoon(std::vector<int> columns);
  /// With several suits, a card that is about to join its own suit throws particles.
  void CelebrateSameSuit(SpiderCard& card, const CardStack& stackDest) const;
  static void PlaySameSuitParicle(SpiderCard& sourceCard) { sourceCard.PlaySuitParticle(); }

  // Finishing.
  virtual void FinishOneRow(CardStack& destStack, float fMoveDelay) = 0;
  /// Flies a run, King first, to the next finish slot. `kingLanded` runs with the count of runs
  /// to finish already lowered.
  void FlyRunToSlot(const CardList& run, const Action& kingLanded);
  /// Only the King of a run stays shown.
  static void LandInSlot(SpiderCard& card, int slot);

  Piles m_piles;
  std::vector<CardStack> m_listStacks;
  std::vector<CardList> m_listExtras;
  CardList m_listCompleted;
  int m_nGameNumber = 0;
  int m_nSpecialDifficult = -1;
  int m_nSuitHardCount = 1;
  int m_nNeedFinishCount = 3;
  bool m_bExtraCardEmpty = false;
  bool m_bGameOver = false;

 private:
  std::string m_poolName;
  std::unique_ptr<Halvo::GameObjectPool> m_poolCards;
  /// Owns the timers of the present deal; `Reset` replaces it.
  std::unique_ptr<Object> m_deal = std::make_unique<Object>();
};

/// Adds the piles to a table's root, the columns as its first child.
CardTable::Piles BuildPiles(Node& root);

}  // namespace patience::Spider
