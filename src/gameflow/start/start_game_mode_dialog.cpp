/*
 * Lets the player choose between Spider and Solitaire and starts the matching deal. Show opens the
 * dialog and then stores the challenge flag, which the two game handlers read on a click. The
 * first frame fills in the win counts, wires the buttons and schedules the pointing finger. Both
 * game handlers close this dialog first, and on the challenge path they close the challenge panel
 * after the game has been started.
 */
#include "gameflow/start/start_game_mode_dialog.h"

#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/timer/timer.h"
#include "gameflow/game_mgr.h"
#include "gameflow/statistics/statistics_records.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {
namespace {

constexpr int kWinsForClose = 4;
constexpr int kSpiderWinsForOptions = 4;
constexpr int kLeastCountShown = 5;

constexpr int kMostWinsForEarlyFinger = 5;
constexpr float kEarlyFingerDelay = 1.2f;
constexpr float kLateFingerDelay = 3.2f;

constexpr int kChallengeSequenceIndex = 1;

void ShowWinCount(Text& label, const statistics::Records& records) {
  const int wins = statistics::Total(records).wins;
  // A total of 4 wins leaves the label hidden, while 5 shows it.
  label.node().SetActive(wins >= kLeastCountShown);
  label.text = fmt::format("{}: {}", Tr("Games Won"), wins);
}

void Close() { UIMgr::current()->CloseUIDialog(eUIClassName::StartGameModeDialog); }

void CloseChallengePanel() { UIMgr::current()->CloseUIPanel(eUIClassName::DailyChallengePanel); }

}  // namespace

void StartGameModeDialog::Show(bool bChallenge) {
  auto* dialog =
      UIMgr::current()->OpenUIDialog<StartGameModeDialog>(eUIClassName::StartGameModeDialog);
  // The flag is set only once the dialog exists, so the constructor cannot use it. A null result
  // from the opening is skipped.
  if (dialog) dialog->m_bChallenge = bChallenge;
}

void StartGameModeDialog::OnFirstFrame() {
  const auto& player = PlayerStorageMgr::S();
  const int wins = player.totalWinCount();
  // At this guide step the close button stays hidden whatever the win count, which leaves the two
  // game buttons.
  const bool guided =
      player.guideStep() == static_cast<int>(ConstData::eNewGuideStepVersion::ClickPlay2nd);
  m_view.m_closeButton->node().SetActive(wins >= kWinsForClose && !guided);

  using statistics::Period;
  ShowWinCount(*m_view.m_spiderWinCount, statistics::SpiderRecords(Period::History));
  ShowWinCount(*m_view.m_solitaireWinCount, statistics::SolitaireRecords(Period::History));

  m_view.m_spiderButton->onClick.Add(this, &StartGameModeDialog::OnClickSpider);
  m_view.m_solitaireButton->onClick.Add(this, &StartGameModeDialog::OnClickSolitaire);
  m_view.m_closeButton->onClick.Add(this, &StartGameModeDialog::OnClickClose);

  // Without a win no finger is scheduled and it stays hidden as built. With 1 to 5 wins the delay
  // is 1.2, from 6 wins on it is 3.2.
  if (wins <= 0) return;
  const auto showFinger = [this](int) { m_view.m_goSpineFinger->SetActive(true); };
  Halvo::Timer::S().Post2Scale(
      this, showFinger, wins <= kMostWinsForEarlyFinger ? kEarlyFingerDelay : kLateFingerDelay);
}

void StartGameModeDialog::OnClickSpider() {
  Close();
  auto& player = PlayerStorageMgr::S();
  if (m_bChallenge) {
    GameMgr::S().StartGame(eGameDealType::Challenge, kChallengeSequenceIndex, /*nSuitCount=*/1,
                           GameMgr::kAnyGameNumber, eGameType::Spider);
    CloseChallengePanel();
  } else if (player.totalSpiderWinCount() >= kSpiderWinsForOptions) {
    UIMgr::current()->OpenUIDialog(eUIClassName::StartDialog);
  } else {
    // Has to come before StartGame, which is given kStoredSuitCount here instead of a number of
    // its own.
    player.set_spiderSuitCount(1);
    GameMgr::S().StartGame(eGameDealType::Play, 0, GameMgr::kStoredSuitCount,
                           GameMgr::kAnyGameNumber, eGameType::Spider);
  }
}

void StartGameModeDialog::OnClickSolitaire() {
  Close();
  // Solitaire passes 0 as its second argument for both deal types, where a Spider challenge passes
  // kChallengeSequenceIndex.
  GameMgr::S().StartGame(m_bChallenge ? eGameDealType::Challenge : eGameDealType::Play, 0,
                         GameMgr::kStoredSuitCount, GameMgr::kAnyGameNumber, eGameType::Solitaire);
  if (m_bChallenge) CloseChallengePanel();
}

void StartGameModeDialog::OnClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  Close();
}

}  // namespace patience
