#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "spider/cards/card_table.h"
#include "spider/undo_stack.h"

namespace patience {
class Button;
class GameData;
class Image;
class WinAni3dEvents;
}  // namespace patience

namespace patience::Spider {

struct SpiderInfo;

/// One game of Spider, as the player works it: it asks the rules what a tap, a drop or a hint
/// means, moves the cards, keeps the score and the undo list, and locks input while cards are under
/// way. Each group of operations below has a source file of its own.
class SpiderTable final : public CardTable {
 public:
  enum class CardAction { None, Moving, Selecting, Dragging };
  static constexpr int MiniumumDragDistanceSq = 25;

  struct View {
    Ref<Button> buttonDeal;
    /// The highlight around the stock.
    Ref<Image> m_imageHintDeal;
    Ref<Node> m_goHintCardsArea;
    Ref<Button> m_buttonUseMagic;
    Ref<Node> m_spineFinger;
    Prefab m_prefabMagicWand;
    Ref<Node> m_goRewardBox;
    Ref<Button> m_testButton;
  };

  SpiderTable(Piles piles, View view);

  // Starting and saving (spider_table_deal.cpp).
  /// A saved game that cannot be played is deleted, and a new one is dealt.
  void StartGame(GameData& gameData, int nSpecialDifficult, int nGameNumber, bool isResume,
                 const std::string& savedSpider);
  void StartGameWithSavedData(const std::string& savedSpider, GameData& gameData);
  void RestartGame(bool bNewDeal);
  std::string SaveToJson() const;

  // Play (spider_table.cpp).
  void Reset() override;
  void OnClickDealNextRow();
  void dealCards(bool bStartDeal);
  /// Carries a move out even when it breaks the rules; callers ask for legal ones only.
  void MoveCards(CardStack& stackSrc, int posSrc, CardStack& stackDest, bool bAction);
  void MoveToStack(SpiderCard& card, CardStack& destStack);
  void FinishOneRow(CardStack& destStack, float fMoveDelay) override;
  bool CheckWin() const { return Snapshot().IsWon(); }
  /// Offers the wand when no move is left.
  bool CheckLose();
  static bool CanMoveCardToStack(const SpiderCard& card, const CardStack& stack);
  /// Locks add up.
  void StartForbiddenOperationTimer(float fRemoveForbiddenTime);
  bool IsInputLocked() const { return m_bForbiddenOperation || IsWandAtWork(); }
  /// The developer's autoplay: no locks, no flights.
  bool Recording() const { return m_bRecording; }
  void SetRecording(bool value) { m_bRecording = value; }

  // Undo (spider_table_undo.cpp).
  void OnClickUndo();
  /// While held, the undo button repeats.
  void OnTriggerPressUndo(bool bStartPress);

  // Taps and drags (spider_table_input.cpp). Positions are screen pixels.
  CardStack* GetStackAtPoint(Vec2 pt);
  void OnClickCard(Vec2 position, SpiderCard& clickCard);
  /// `position` is that of the press; `orgPosition` and `offset` are in the world.
  void OnBeginDrag(Vec2 position, SpiderCard& card);
  void OnDrag(Vec2 position, Vec2 orgPosition, Vec2 offset, SpiderCard& card);
  void OnEndDrag(Vec2 position);
  /// Lifts the run from `card` to the end of the column.
  void SelectStack(CardStack& stack, const SpiderCard& card);

  // Layout (spider_table_layout.cpp).
  /// Puts the stock on the side of the playing hand and the finished runs on the other.
  void ChangeLeftOrRightHand();
  /// `key` is the bus message that asks for it.
  void RefreshAllCardsSprites(int key);

  // Hints and autoplay (spider_table_hints.cpp).
  void OnClickHint();
  void StopHint();
  void OnClickAutoWin();

  // The magic wand (spider_table_wand.cpp).
  bool CanUseMagic() const;
  void UseMagicToFinish();
  bool IsWandAtWork() const { return m_wand.has_value(); }

  // What comes between the moves (spider_table_breaks.cpp).
  void RefreshBoxOnExtraList();
  void SetRefreshBoxAgain();
  /// False pauses the game and true resumes it.
  void PauseGameByPopDialog(bool bTriggerUpdate);
  void PlayWinAnimation(Vec2 offsetScale);

  // The guided game (spider_table_guide.cpp). To start it on a reset table: deal it, set step 1
  // and show that step.
  void DealGuideGame();
  void HintMoveForGuide(float fDelayShowHint);
  /// 0 outside the guided game.
  int m_nGuideMoveStep = 0;

 private:
  friend class UndoStack;

  static constexpr int kNoTimer = -1;
  static constexpr float kMoveLock = 0.3f;
  static constexpr int kIdleSeconds = 10;

  struct DragInfo {
    Vec2 StartPos;
    Vec2 Offset;
    int Stack = 0;
    CardList CardsToDrag;
  };
  struct HintStep {
    Ref<SpiderCard> card;
    int destination = 0;
  };
  /// The wand's run, Ace first. It pulls from the back.
  struct WandWork {
    CardList needCards;
    CardList pulled;
  };
  /// The player's operations that an ad may come before, by the lowest level that allows it.
  enum class Operation { dealCard = 1, clickMenu, clickCard };

  void OnCreate() override;
  void OnFrame() override;
  void FitColumnsToRoom();
  void OnPause(bool paused) override;
  void OnDestroy() override;
  SpiderTable* InputTarget() override { return this; }

  void CreateAndInitCards();
  int ChooseDealNumber();
  SpiderCard& AddFinishedCard(const Card& face, char joint = '-');
  void Resume(const SpiderInfo& saved);
  void ProcessSavedCards(const Board& board);
  void AnnounceDeal();
  void OnClickTestDeal();
  void SaveGame();

  void OpenDeal();
  void PlayPickedUpRun(CardStack& destStack, bool bAction, float finishDelay);
  void TakeOffCompleteRun(CardStack& stack);
  void OnKingLanded();
  void EndGameSoon();
  bool CheckCanAutoWin();

  void MoveCardsWithoutChecking(CardStack& stackSrc, int posSrc, CardStack& stackDest,
                                bool bRevealCard);
  void RevertCardToExtraArea(int cardCount);
  void RevertCompletedStack(CardStack& stackDest, bool bRevealCard);

  CardStack& AssistDrop(CardStack& under, CardStack& neighbour) const;
  void RefuseTap(const SpiderCard& card, CardStack* stack);
  void PutBackPickedUpRun();
  void ForgetPickUp();

  void LayOutForWideScreen();
  void ResetStockLayout();
  void FitStockArea(int rows, float shiftForRightHand);
  void FitStockArea(int rows);
  void MakeRoomForReturnedRow();
  void WidenStockHighlight(int rows);

  void HintMove();
  void DoNextHint(float fMoveTime, std::string hintText);
  Tween GlideHintImage(const HintStep& step, const SpiderCard& card, int index, float seconds);
  void RemoveHintImages();
  void HintExtraCards();
  void FlashOutline(const CardStack& stack);
  void FlashStock();
  void ResetAutoHintTime(bool bStopHintAction);
  void ShowAutoHint();
  void UpdateEachOneSec();
  void AutoMoveForRecording();

  void MoveNextMagicListCard(float fDestX);
  void TakeFromItsPile(const SpiderCard& card);
  void LandMagicCard(SpiderCard& card);
  void FinishMagicRun(SpiderCard& king);
  static void ShowBarsAroundWand(bool shown);

  void CollectRewardBox();
  bool PlayGameOperationsInterstitial(Operation type, Action callback);
  /// Runs the operation now, or after the ad break that it opens.
  void RunAfterAdBreak(Operation type, const Action& operation);
  void recvSkipDealAd();
  void CloseAdBreak();
  static void OnWin3dAniFinishedEvent(WinAni3dEvents& event3d);

  void GuideRowStep(float delay);
  void GuideMoveStep(Move move, float delay);
  void PointFingerAt(Vec2 world);
  void SetAllTouchable(bool touchable);
  void TriggerGuideMoveUpdate(bool bStartNewTimer);
  void nextGuide();

  View m_view;
  Ref<GameData> m_pGameData;
  UndoStack m_listUndoStack{*this};
  std::vector<int> m_listEasyDeals;
  std::vector<int> m_listNormalDeals, m_listHardDeals;  // no game is dealt from these
  int m_nLastGameNumber = 0;
  bool m_testEnvironment = false;

  bool m_bRecording = false;
  bool m_bAutoWin = false;
  bool m_bCanAutoWin = false;
  bool m_bShoweMagicWand = false;  // the game has been reported lost
  bool m_bPauseGame = false;
  bool m_bForbiddenOperation = false;
  float m_fForbiddenDelay = 0;
  bool m_bPressUndoButton = false;
  int m_nAutoLongPressUndoTimer = kNoTimer;
  int m_nStartDealTimerID = kNoTimer;

  CardAction _currentAction = CardAction::None;
  int _currentStack = 0;
  CardList _cardsInAction;
  std::optional<DragInfo> _dragInfo;
  bool m_bDraging = false;
  Ref<SpiderCard> m_selectedCard;
  float m_fOrgExtraOffsetX = 0;

  std::vector<int> m_previewClickCardMatchList;
  std::deque<HintStep> m_dicHintMoveSteps;
  int m_nHintMoveCount = 0;
  float m_hintDelayTime = 0;
  CardList m_listAutoHintCards;
  int m_nLastAutoHintTime = kIdleSeconds;
  int m_nAutoHintTimer = kNoTimer;

  std::optional<WandWork> m_wand;
  Ref<Node> m_wandEffect;

  int m_nUpdateTime = 0;  // seconds of play since the first move or the last ad break
  int m_nShowFullScreenADCount = 0;
  bool m_bPauseByInterstitial = false;
  Action m_afterAdBreak;
  int m_nRandomShowBoxTime = 0;
  bool m_bShowBoxFinish = false;

  Ref<SpiderCard> m_pGuideCard;  // none in a step that asks for a row
  std::string m_guideHintText;
  int m_nGuideMoveTimer = kNoTimer;
  int m_nGuideHintTimer = kNoTimer;
  int m_nGuideFingerTimer = kNoTimer;
};

Node& BuildSpiderGamePanel(Node& parent);

}  // namespace patience::Spider
