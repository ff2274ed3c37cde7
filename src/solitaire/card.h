#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "shell/cards/card_info.h"
#include "solitaire/rules/board.h"

namespace patience {

class BoxCollider;
class Card;
class GameManager;
class SpriteRenderer;

/// Cards, bottom first.
using CardList = std::vector<Ref<Card>>;

/// A card of the Solitaire table. It knows its pile, takes the player's taps and drags, and moves
/// and turns itself. It never runs two moves or two flips: a new one first finishes the old.
///
/// A card's order unit n gives it three sorting orders: 3n - 2 for its base, 3n - 1 for its face
/// and 3n for its grey cover.
class Card final : public Component {
 public:
  static constexpr int ZORDERS_UNIT = 3;
  /// The order unit of a card in flight: above any pile.
  static constexpr int DRAG_ORDER = 53;
  static constexpr float FLIP_ANIM_TIME = 0.2f;
  static constexpr int kNoColumn = -1;

  struct View {
    Ref<Node> body;              // all that hides while the card turns over
    Ref<SpriteRenderer> cardSR;  // the face's background, or the back
    Ref<Node> frontGO;
    Ref<SpriteRenderer> numSR;
    Ref<SpriteRenderer> suitSR1;  // large
    Ref<SpriteRenderer> suitSR2;  // small
    Ref<SpriteRenderer> grayCoverSpr;
    Ref<BoxCollider> cardCollider;
    Ref<SpriteRenderer> flipGO;  // the back, while the card turns over
    Ref<SpriteRenderer> shadow;  // while it is in the air
    Ref<SpriteRenderer> halo;
  };
  using CardCallback = Event<Card&>;

  explicit Card(View view) : m_view(std::move(view)) {}

  CardCallback eventMoveFinished;
  CardCallback eventFlipFinished;

  static bool IsDifferentColor(int suit1, int suit2) {
    return Solitaire::IsDifferentColor(suit1, suit2);
  }

  const CardInfo& cardInfo() const { return m_cardInfo; }
  Solitaire::Face Face() const { return Solitaire::Face(m_cardInfo.CardId()); }
  CardStatus cardStatus() const { return m_place.status; }
  int cardColumn() const { return m_place.column; }
  Solitaire::Place Place() const { return m_place; }
  bool isFront() const { return m_isFront; }
  /// Where it belongs: the target of its last placement.
  Vec2 oldPos() const { return m_oldPos; }
  int SortingOrder() const { return m_oldOrder; }
  BoxCollider& cardCollider() const;

  // Piles (card.cpp).
  /// The only way a card changes pile. `addOrder` is its place in a group that moves together.
  void SetStatus(CardStatus status, int column, int addOrder, bool refresh);
  /// Tells it which card lies on it in its column; it is then hit only on its visible strip.
  void SetNextCard(Card* next);
  /// This card and those that lie on it.
  CardList GetSelfAndNextCards();

  // Looks and movement (card_looks.cpp).
  void SetInfo(const CardInfo& info);
  void RefreshRes();
  void EnableGrayCover(bool shown);
  /// With `realSet` it is also the order that the card returns to after a move.
  void SetOrder(int order, bool realSet);
  /// `nDestIndex` names the foundation whose effect plays on arrival.
  void SetPos(Vec2 position, bool anim, int addOrder = 0, int nDestIndex = kNoColumn);
  void SetFront(bool front, float delay);
  void SetFrontImmediately(bool front, bool doFlip);
  float flipAnimTime() const;

  // Taps and drags (card_touch.cpp).
  void OnTouchBegan();
  void OnTouchMoved();
  void OnTouchEnded();
  /// These move the card, with those on it, to the first place that takes it, and tell whether
  /// there was one. With `checkIntersects` the card must also overlap that place.
  bool CheckPlaceDest(bool checkIntersects) {
    return MoveToFirst(CardStatus::Dest, checkIntersects);
  }
  bool CheckPlaceTable(bool checkIntersects) {
    return MoveToFirst(CardStatus::Table, checkIntersects);
  }

 private:
  static GameManager& Table();

  void OnFrame() override;
  void OnPause(bool paused) override;

  void LeavePile();
  void JoinPile(int addOrder);

  Routine MoveToOldPos();
  void FinishMove();
  void StartFlip();
  void FinishFlip();

  void LetGo();
  void ReturnToOldPos(bool anim);
  bool MoveToFirst(CardStatus kind, bool checkIntersects);
  bool Overlaps(Solitaire::Place place) const;

  View m_view;
  Ref<Card> nextCard;
  CardInfo m_cardInfo;
  Solitaire::Place m_place;
  bool m_isFront = false;
  Vec2 m_oldPos{0, 0};
  int m_oldOrder = 0;

  bool touchedThis = false;
  Vec2 beginPos{0, 0};
  std::optional<Vec2> lastMousePosition;  // in the world

  Task m_move;
  int m_nDestIndex = kNoColumn;
  Task m_delayedFace;
  bool m_bFront = false;  // the face that the delayed change will show
  Task m_flip;
};

Node& BuildCard(Node& parent);

}  // namespace patience
