#pragma once

#include "spider/cards/spider_card.h"
#include "spider/rules/board/column.h"

namespace patience::Spider {

/// One of the ten columns. It keeps its cards' pick-up flags right and lays them out, squeezing the
/// cards that cannot be picked up when it would reach the lowest third of the screen.
class CardStack {
 public:
  CardStack(int index, Node& anchor) : m_index(index), m_anchor(anchor) {}

  /// A tap has spread the squeezed column to its full spacing.
  bool fixedHeight = false;

  int Index() const { return m_index; }
  /// The parent of its cards, and the place of the first.
  Node& Anchor() const { return *m_anchor; }
  int Count() const { return static_cast<int>(_cards.size()); }
  SpiderCard& GetCard(int pos) const { return *_cards.at(pos); }
  /// -1 when the card is not here.
  int GetCardPos(const SpiderCard& card) const;
  /// From a position to the end.
  CardList GetCards(int from = 0) const { return {_cards.begin() + from, _cards.end()}; }
  SpiderCard* GetLastCard() const { return _cards.empty() ? nullptr : _cards.back().Get(); }
  /// The column as the rules see it.
  Column Faces() const { return FacesOf(_cards); }

  /// Takes the card under the anchor too, without moving it.
  void Add(SpiderCard& card);
  void RemoveRange(int index, int count);
  void Clear() { *this = CardStack(m_index, *m_anchor); }
  /// Turns a face-down last card up; true when there was one.
  bool RevealLastCard();

  int GetCountOfHiddenCards() const { return Spider::GetCountOfHiddenCards(Faces()); }
  int GetCountOfCantTouchCards() const;
  int GetTopOfSequentialRun() const { return Spider::GetTopOfSequentialRun(Faces()); }
  bool CanPickupRun(int pos) const { return Spider::CanPickupRun(Faces(), pos); }
  bool ContainsCompleteRun() const { return Spider::ContainsCompleteRun(Faces()); }

  struct RemovedRun {
    CardList cards;  // King first; none when the column held no complete run
    bool bRevealCard = false;
  };
  RemovedRun RemoveCompleteRun();
  void FixTouchable();

  /// With `bCalcHeight`, at full spacing even while the column is squeezed. Either way it keeps
  /// clear of the bottom bar.
  Vec2 GetCardLocalPosition(int pos, bool bCalcHeight) const;
  Vec2 GetLastCardLocalPosition(bool bCalcHeight) const {
    return GetCardLocalPosition(Count() - 1, bCalcHeight);
  }
  /// Whether at full spacing it reaches the lowest third of the screen.
  bool IsOverHeight() const;
  /// Unless forced, it leaves a column alone that neither is squeezed nor needs to be.
  void FixOverHeight(bool bForceRefreshHeight);
  /// Spreads a squeezed column so that all of it can be read, or squeezes it again.
  void ToggleSpread();
  void FixAllAfterUseMagic();
  /// Lays the column out again when what floats in its lane has come, gone or moved since.
  void FitToRoom();

 private:
  void SlideCards(int from, bool fullSpacing);
  Fan FullFan(bool bCalcHeight) const;
  /// How far below the anchor the last card may lie and still be clear of the bottom bar and of
  /// what floats over the column.
  float Room() const;

  CardList _cards;
  bool m_bAutoIndent = false;
  float m_fittedRoom = INFINITY;  // the room when it was last laid out
  int m_index;
  Ref<Node> m_anchor;
};

}  // namespace patience::Spider
