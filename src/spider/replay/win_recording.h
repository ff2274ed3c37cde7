#pragma once

#include <string>
#include <vector>

#include "spider/cards/card_table.h"

namespace patience {
class Button;
}

namespace patience::Spider {

/// The replay screen: it deals a numbered game and plays a recorded win on it, step by step or by
/// itself. The player moves no card here.
class WinRecording final : public CardTable {
 public:
  struct View {
    Ref<Button> m_buttonQuit;
    Ref<Button> m_buttonPauseGoNext;
    Ref<Button> m_buttonAutoSlow;
    Ref<Button> m_buttonAutoNormal;
    Ref<Button> m_buttonAutoFast;
  };

  WinRecording(Piles piles, View view);

  /// The script is that of deal `kRecordedDeal` with one suit.
  void StartGame(int nGameDifficulty, int nSpecialDifficult, int nGameNumber);
  void RestartGame(bool bNewDeal);
  void Reset() override;

 private:
  void OnCreate() override;
  void OnClickPauseGoNext();
  void OnClickAutoPlay(float speedRate);

  void CreateAndInitCards();
  void dealCards(bool bStartDeal);
  void MoveToStack(SpiderCard& card, CardStack& destStack);
  void MoveCards(CardStack& stackSrc, int posSrc, CardStack& stackDest);
  void FinishOneRow(CardStack& destStack, float fMoveDelay) override;
  void TakeOffCompleteRun(CardStack& stack);
  void EndGameSoon();
  void AutoMoveForRecording();

  View m_view;
  std::vector<std::string> test14781;
  int m_nAutoMoveCount = 0;
  int m_nNextStepTimer = -1;
  bool m_bAutoPlay = false;
};

Node& BuildWinRecordingDialog(Node& parent);

}  // namespace patience::Spider
