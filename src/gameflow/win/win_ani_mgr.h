#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/draw/sprite.h"
#include "solitaire/card.h"

namespace patience {

class WaterfallAniGroup;
class WinAni3dEvents;

/// Plays a win animation with the 52 cards of a finished Solitaire table: one of four figures, the
/// cascade, or a prepared animation. It serves a scene that carries it; the two tables play their
/// own.
class WinAniMgr final : public Component {
 public:
  /// The ids of the four figures and the cascade.
  static constexpr std::array ANIM2D{0, 1, 2, 3, 7};
  /// The ids of the prepared animations, in the order of their templates.
  static constexpr std::array ANIM3D{4, 5, 6, 8, 9, 10, 11};
  static constexpr float WIN_ANIM_2D_TIME = 3;

  /// One suit, Ace first.
  using Row = std::array<Ref<Card>, Solitaire::kKing>;

  /// `cardLimit` makes the cascade's falling cards.
  WinAniMgr(Prefab cardLimit, std::array<Prefab, ANIM3D.size()> prepared);
  ~WinAniMgr() override;

  /// Calls back once, when the animation is over.
  void Play(Action callback, CardList allCards);
  void SetAllCards(CardList allCards);
  /// Chooses and starts one. Answers the seconds that a figure lasts; the cascade (0) and a
  /// prepared animation (-1) end by an event.
  float WinAnimation();
  void OnWinAniFinished() { CallOnce(mAniDidFinishCallback); }
  void OnWaterfallAniDone(WaterfallAniGroup& group);
  void OnWin3dAniFinishedEvent(WinAni3dEvents& event3d);
  void Clean();

  static Node& CardsContainer();
  static Sprite& CardBackMat();
  static const std::array<CardList, Solitaire::kSuits>& DestLists();
  const std::array<Row, Solitaire::kSuits>& OrderCards() const { return mOrderCards; }
  const Row& Spades() const { return mOrderCards[0]; }
  const Row& Hearts() const { return mOrderCards[1]; }
  const Row& Clubs() const { return mOrderCards[2]; }
  const Row& Diamonds() const { return mOrderCards[3]; }

 private:
  void OnDestroy() override { Clean(); }

  void FormLargeCircle();
  void FormSmallCircles();
  void FormSquare();
  void FormCross();
  void PlayCascade();
  void PlayPrepared(int index);
  void StopCascade();

  Prefab cardLimitPrefab;
  std::array<Prefab, ANIM3D.size()> win3DPrefabs;
  Action mAniDidFinishCallback;
  std::unique_ptr<WaterfallAniGroup> mWaterfallAniGroup;
  CardList mAllCards;
  std::array<Row, Solitaire::kSuits> mOrderCards;
};

}  // namespace patience
