#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "shell/cards/card_info.h"
#include "spider/cards/card_define.h"

namespace patience {
class Canvas;
class PointerArea;
class SpriteRenderer;
struct PointerEvent;
}  // namespace patience

namespace patience::Spider {

class SpiderTable;

/// What `SpiderCard::DoAction` takes, one for each `CardDefine::Action` that a card performs.
/// Targets are local to the card's parent.
namespace action {

/// Flies into a column.
struct Deal {
  int column = 0;
  int position = 0;
  bool opening = false;
  bool animate = true;
  /// For a row from the stock; the opening deal lays all its cards as if face down.
  Vec2 rowTarget{0, 0};
};
struct Move {
  Vec2 target;
  bool animate = true;
  int finalOrder = 0;
  float delay = 0;
};
struct Flip {
  bool faceUp = true;
  bool animate = true;
  float delay = 0;  // only before turning up
};
/// Slides to another place in its column.
struct FixHeight {
  Vec2 target;
};
struct Shake {};
/// Glows and swells until stopped.
struct AutoHint {
  int overlayOrder = 0;
};
struct StopAutoHint {};

}  // namespace action

/// One card on a Spider table: its identity, its sprites and its animations. It passes taps and
/// drags on to the table. A card makes one journey at a time; a new one takes over from the last.
class SpiderCard final : public Component {
 public:
  /// The draw order of flying cards, and the shift that lifts a run over all others.
  static constexpr int kLift = 999;

  struct View {
    Ref<Node> body;  // all that is drawn
    Ref<SpriteRenderer> m_renderCardBack;
    Ref<SpriteRenderer> m_renderCardFront;
    Ref<SpriteRenderer> m_renderCardNumber;
    Ref<SpriteRenderer> m_renderSmallSuit;
    Ref<SpriteRenderer> m_renderBigSuit;
    Ref<SpriteRenderer> m_renderAutoHint;
    Ref<SpriteRenderer> m_renderCantTouchCover;
    Ref<SpriteRenderer> liftShadow;
    Ref<Node> m_goTouchEnable;
    Ref<PointerArea> pointerArea;
    Ref<Canvas> hitOrder;
    /// A drag keeps the pointer's offset from the card.
    bool m_isPrecision = true;
  };

  explicit SpiderCard(View view) : m_view(std::move(view)) {}

  /// Makes it this card, face down. Without a table it passes no input on.
  void InitCard(SpiderTable* parentPanel, CardDefine::Suit suit, CardDefine::Value value);
  void RefreshCardSprites();
  /// Turns a fresh card into a glowing picture for the hint animation, which takes no input.
  void MarkHintMove();

  CardDefine::Suit Suit() const { return m_face.suit; }
  CardDefine::Value Value() const { return m_face.value; }
  /// The card as the rules see it.
  const Card& Face() const { return m_face; }
  bool Visible() const { return m_face.faceUp; }
  void SetVisible(bool bVisible, bool bAction, float delayTime = 0);
  void Reveal(bool bAction, float delayTime = 0);
  /// Whether it is part of the run that may be picked up; other face-up cards are shaded.
  bool CanTouch() const { return m_bCanTouch; }
  void SetCanTouch(bool value);
  /// Off while it is animated, in the stock or finished.
  bool TouchEnable() const { return m_bTouchEnable; }
  void SetTouchEnable(bool value);
  bool HintMove() const { return m_bHintMove; }

  /// Where in the world it rests, or will when its journey is over.
  Vec2 OriginalPosition() const { return node().Parent()->ToWorld(m_restingPlace); }
  /// Hands it to another pile without moving it.
  void MoveUnder(Node& pile) { node().SetParent(&pile, true); }
  /// Puts it down at once.
  void PlaceAt(Vec2 local);
  void ReturnToOriginalPosition() { PlaceAt(m_restingPlace); }
  /// A journey that the caller shapes further.
  Tween FlyTo(Vec2 local, float seconds);
  /// Takes its journey and its turn to their ends, callbacks included.
  void CompleteAnimations();

  /// With `bAdd`, a shift, which is ignored if it would go below 0.
  void ChangeSortingOrder(int sortingOrder, bool bAdd);
  int FaceSortingOrder() const;

  void DoAction(const action::Deal& deal);
  void DoAction(const action::Move& move);
  void DoAction(const action::Flip& flip);
  void DoAction(const action::FixHeight& fix);
  void DoAction(action::Shake);
  void DoAction(action::AutoHint hint);
  void DoAction(action::StopAutoHint);

  /// The suit's particles burst from the card.
  void PlaySuitParticle();

 private:
  void OnCreate() override;

  void OnPointerClick(const PointerEvent& event);
  void OnBeginDrag(const PointerEvent& event);
  void OnDrag(const PointerEvent& event);
  void OnEndDrag(const PointerEvent& event);
  bool CanDrag() const { return m_parentPanel && Visible() && m_bCanTouch && m_bTouchEnable; }
  static bool IsInScreen(Vec2 worldPos);

  void ArriveInColumn(int order);
  void ShowSide(bool front);

  View m_view;
  Card m_face;
  CardInfo m_pCardInfo;
  Ref<SpiderTable> m_parentPanel;
  bool m_bCanTouch = false;
  bool m_bTouchEnable = false;
  bool m_bHintMove = false;
  bool m_bDraging = false;
  Vec2 m_restingPlace{0, 0};
  Vec2 m_offset{0, 0};
  Tween m_journey;
  Tween m_turn;
  Tween m_shake;
  Tween m_swell;
};

/// The lists of a table never own their cards; the scene does.
using CardList = std::vector<Ref<SpiderCard>>;

std::vector<Card> FacesOf(const CardList& cards);

Node& BuildSpiderCard(Node& parent);
/// A burst of suit signs, to be shown at half scale. Whoever makes it sets the sign.
Node& BuildSuitParticle(Node& parent);

}  // namespace patience::Spider
