#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/audio_source.h"
#include "framework/singleton.h"
#include "gameflow/game_types.h"
#include "solitaire/card.h"
#include "solitaire/rules/deal.h"
#include "solitaire/rules/moves.h"
#include "solitaire/table_layout.h"
#include "solitaire/tutorial/guide_deal.h"

namespace patience {

class Button;
class GameData;
class WinAni3dEvents;

/// What undo needs to take a move back.
struct StepInfo {
  CardList cards;                        // in the order in which undo returns them
  CardStatus status = CardStatus::None;  // where they came from
  int column = Card::kNoColumn;
  int score = 0;
  Ref<Card> flippedCard;  // the column card that the move turned up
};

/// The wand's move, while it lasts.
struct MagicWandInfo {
  Ref<Card> card;
  int destIndex = Card::kNoColumn;
  CardList restoreCards;           // raised for the lift,
  std::vector<int> restoreOrders;  // and the order units that they get back
};

/// The Solitaire table: its piles of cards and all that happens to them. What is legal, hinted or
/// lost it asks of the rules, with a `Snapshot` of itself. `GameMgr` starts and ends its games.
/// Each section below has a source file of its own.
class GameManager final : public Published<GameManager> {
 public:
  static constexpr int TOTAL_SUITS = Solitaire::kSuits;
  static constexpr int TABLE_COLS = Solitaire::kColumns;
  static constexpr float TOUCH_CD = 0.3f;    // the cool-down of the stock and of undo
  static constexpr float HINT_DELAY = 0.7f;  // from one hint to the next

  enum class HintType { Button, Card };

  struct View {
    Ref<Node> canvasGO;
    Ref<Button> m_goMenuBg;
    Ref<Node> m_imageSafeArea;
    Ref<Node> m_goHideInMenu;
    Prefab cardPrefab;
    Prefab magicWandPrefab;
    Prefab fingerPrefab;
    Ref<Node> pileGO;  // the stock's place and tap area
    Ref<Node> cardsContainer;
    std::vector<SoundClip> m_soundGotoDest;
    std::array<Ref<Node>, TABLE_COLS> tableTransforms;
    std::array<Ref<Node>, table_layout::kWasteSlots> transTransforms;
    std::array<Ref<Node>, TOTAL_SUITS> destTransforms;
    Ref<Node> m_goRewardBox;
  };

  explicit GameManager(View view) : m_view(std::move(view)) {}

  static GameManager* Instance() { return current(); }

  // ---- The piles and their layout (game_manager.cpp) ----

  /// The step below a face-up card of a column.
  static float FrontOffSetY();
  /// The player's animation speed.
  static float TimeScale();

  /// Whether cards are on the table.
  bool IsShown() const { return m_view.m_goHideInMenu->IsActive(); }
  const CardList& Cards(Solitaire::Place place) const;
  /// The waste's is its first slot.
  Node& Anchor(Solitaire::Place place) const;
  Node& cardsContainer() const { return *m_view.cardsContainer; }
  const std::array<CardList, TOTAL_SUITS>& Foundations() const { return destLists; }
  Solitaire::Board Snapshot() const;

  /// The card back that the win animations show.
  Sprite cardBackMat;

  void resetGameData();
  void BackToMenu();
  void ShowMenuBg(bool b);
  /// Fits the table to the screen, below the top bar.
  void calcOffset();
  void ChangeLeftOrRightHand();
  /// Lays the columns out again if the size of the print has changed.
  void RefreshTableList();
  void RefreshAllCardsRes();
  /// Runs the three refreshes below a frame later, when all cards of a move have changed pile.
  void RefreshCards(bool anim);
  void RefreshTransList(bool anim);
  void RefreshNextCard();
  void RefreshCardColliders();
  /// Successive foundation moves climb a scale; `bRevert` starts it again.
  void SetNextVoice(bool bRevert, bool bPlay);

  // ---- Dealing (game_manager_deal.cpp) ----

  void StartGame(GameData& gameData);
  void RestartGame(bool bNewDeal);
  void OnReplay();
  void dealCards(eGameDealType type, bool bNewDeal);
  void readWinConfig();
  void PlayDealCardSound();

  // ---- Moves and undo (game_manager_play.cpp) ----

  bool CanHandleTouch() const;
  void OnTouchBegan();
  /// Draws from the stock, or turns the waste back.
  void ExchangePileAndTrans();
  void AddStepInfo(const CardList& cards, CardStatus status, int column, int score);
  void AddStepInfo(Card& card, CardStatus status, int column, int score) {
    AddStepInfo(CardList{card}, status, column, score);
  }
  void AddMoveCount();
  void ChangeScore(int change);
  void Undo();
  void DoShake(Node& obj);
  void StopShake(Node& obj);
  void PauseGameByPopDialog(bool bTriggerUpdate);
  /// The cards drawn since the last useful move.
  int exchangeCount() const { return m_nExchangeCount; }
  void set_exchangeCount(int value) { m_nExchangeCount = value; }

  // ---- Hints (game_manager_hints.cpp) ----

  /// The cards that could move, with their targets in `posList`. With `realMove` the first of them
  /// is played, or else the stock is pressed.
  CardList AutoMove(bool realMove, std::vector<Vec2>& posList);
  CardList AutoMove(bool realMove);
  void OnClickHint();
  void OnCardHint(bool isClick);
  void OnButtonHint();
  void OnStopButtonHint();
  void HideHintImmediately();
  /// Flies a ghost of the card: hint `index` of `sum`, or a draw when `sum` is 0.
  Routine FakeMove(Ref<Card> cardObj, int order, Vec2 to, int index, int sum);
  void HaloEffect(Node& obj);
  /// All of that name below `obj`, depth first.
  static std::vector<Node*> GetChildrenByName(const Node& obj, std::string_view name);

  // ---- Finishing, losing and winning (game_manager_ending.cpp) ----

  void CheckAutoFinish();
  void OnAutoFinish();
  bool isAuto() const { return m_isAuto; }
  void SetAuto(bool automatic);
  void OnChangeAuto() { SetAuto(!m_isAuto); }
  /// True when it shows the lose hint; a first dead end offers the wand instead.
  bool CheckLose();
  void SetLoseUI(bool isLose);
  bool IsWin() const;
  void CheckWin();
  void PlayWinAnimation(Vec2 offsetScale);
  void OnWin3dAniFinishedEvent(WinAni3dEvents& event3d);

  // ---- The reward box on the stock (game_manager_reward_box.cpp) ----

  void RefreshBoxOnExtraList();
  void SetRefreshBoxAgain();

  // ---- The magic wand (game_manager_wand.cpp) ----

  /// The player's answer to the offer.
  void UseMagicWand(bool bUsed);
  void DealMagicWand();
  /// The card to fetch; `column` gets its foundation.
  std::optional<CardInfo> NextCollection(int& column) const;
  Card* NextCard(const CardInfo& cardInfo) const;
  Card* FindCard(const CardInfo& cardInfo) const;
  bool CanPull(const Card& card) const;
  void DoMagicWandAni(Card& card);
  void OnCardMoveFinished(Card& card);
  void OnCardFlipFinished(Card& card);
  void MoveCardToDestWithDelay(Card& card, float delay);

  // ---- The tutorial (tutorial/game_manager_tutorial.cpp, tutorial/game_manager_pointing.cpp) ----

  /// Deals an ordinary game, and takes `GameMgr` out of the tutorial, when its data is unusable.
  void ShowTutorial(GameData& gameData);
  void StopTutorial();
  /// Whether the tutorial's steps still lead, and allow only their own moves.
  bool IsGuiding() const { return m_guideDeal.has_value(); }
  /// False when there is no such deal, or it is incomplete.
  bool PrepareGuideData(int gid);
  void ConstructDeal(const GuideDeal& deal);
  void NextGuideStep();
  void HandleGuideStep(const GuideStep& step);
  /// Every placement of a card reports here.
  void HandleGuideCardMoved(Card& card, bool animated);
  void ShowHint(const GuideStep& step);
  void AutoSwitchGameGuide();
  void HandleGuideFinished();
  void HandleQuitGuide();
  void HideTutorial();
  void ClearGuideRes();
  /// The first foundation of that suit, or null.
  const CardList* GetDestList(int cardSuit) const;

  void DisableAllUserOps();
  void GrayAllCards(bool enabled);
  void ShowGuideHint();
  void HideGuideHint();
  void ShowFinger(const Card& card, bool single);
  void HideFinger();
  void HandleTouchBegan(const Card& card);
  void HandleTouchEnd(const Card& card);

 private:
  friend class Card;

  static constexpr std::string_view kGhostName = "FakeCard";

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  CardList& CardsAt(Solitaire::Place place);
  /// At most `count` cards.
  CardList TopCards(Solitaire::Place place, int count) const;
  /// Where the card at `index` of a column belongs.
  Vec2 ColumnPosition(int column, int index) const;
  /// A new instance of a template on the table's canvas, `offset` from a card.
  Node& PointAt(const Card& card, const Prefab& prefab, Vec2 offset) const;
  void PlayArrivalEffect(int foundation, const CardInfo& info);
  Routine RefreshNextFrame(bool anim);
  void FillSafeArea();
  void RemoveAllCards();

  Solitaire::Deal ChooseDeal(eGameDealType type);
  std::optional<Solitaire::Deal> TakeLine(const std::vector<std::string>& lines, int index,
                                          std::string_view label);
  void LayOutDeal();
  Card& MakeCard(const CardInfo& info);

  int DrawCount() const;
  bool IsUnderPointer(const BoxCollider& collider) const;
  /// Records and makes a move to a column or a foundation.
  void Play(const Solitaire::Move& move);
  void MoveStock(const Solitaire::Move& move);

  void UpdateIdleHints();
  void ResetIdleHints();
  void DismissHints();
  /// Answers how many hints it has started.
  int ShowMoveHints();
  void ShowDrawHint(bool isClick);

  void UpdateAutoPlay();
  bool OfferWandOrLose();
  void EndWinAnimation();

  void UpdateRewardBox();
  void OpenRewardBox();

  void OnMagicWandKnock();
  CardList CardsAbove(const Card& card) const;

  void AdvanceGuide();
  void EndGuideStep();
  void ShowGuideHintLater();

  View m_view;
  int canvasOrder = 0;
  Ref<GameData> m_pGameData;
  bool m_bGameOver = false;
  bool m_bPlaying = false;  // a move has been made
  bool m_bPauseGame = false;
  bool m_bLargerTextCard = false;  // the print that the columns are laid out for
  size_t m_nNextVoiceIndex = 0;

  CardList pileList;
  CardList transList;
  std::array<CardList, TABLE_COLS> tableLists;
  std::array<CardList, TOTAL_SUITS> destLists;
  CardList allCards;
  std::vector<StepInfo> stepInfos;
  float touchTimer = 0;
  int m_nExchangeCount = 0;

  std::vector<std::string> winTxtList;
  Solitaire::Buckets stepNums{};
  Solitaire::Deal m_listCurrentGameCards;
  Task m_dealSound;

  float buttonHintTimer = 0;
  float cardHintTimer = 0;
  HintType currentHintType = HintType::Button;
  bool canHint = true;
  std::vector<Task> m_hintTasks;

  bool m_isAuto = false;
  float autoTimer = 0;
  Task m_autoFinishCheck;
  bool m_bLose = false;
  Ref<Node> m_winAnimation;

  bool m_bShowBoxFinish = false;
  float m_fSpinRewardTimeDelay = 0;
  int m_nRandomShowBoxTime = 0;

  bool m_bMagicWandIsShowed = false;
  bool m_bMagicWandOpenWhenFailed = false;
  std::optional<MagicWandInfo> m_magicWandInfo;

  std::optional<GuideDeal> m_guideDeal;
  std::optional<GuideStep> m_guideStep;
  size_t m_guideStepIndex = 0;
  int m_guideCardNums = 0;  // cards of the step that have arrived
  int m_nDealCards = 0;     // placements of the deal itself that are still to come
  Ref<Node> m_guideFingerGO;
  Task m_nextGuideStep;
  Task m_showGuideHint;
};

}  // namespace patience
