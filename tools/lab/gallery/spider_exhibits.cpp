/*
 * Stages a Spider game under way and a replay of a recorded win. The first is worked out on a
 * Board by the solver and stored as a saved game, which the launch then finds.
 */
#include "lab/gallery/exhibits.h"
#include "lab/spider_play.h"
#include "shell/screens/ui_mgr.h"
#include "spider/replay/win_recording.h"
#include "spider/rules/deal/deal.h"
#include "spider_solver/solver.h"

namespace patience::lab {
namespace {

using namespace Spider;

// A game of two suits, played until two runs are finished.
void ShowGameUnderWay(Driver& driver) {
  constexpr int kDeal = 200017;
  Board board = Opened(MakeDeal(kDeal, 2));
  // A deal without a solution throws here.
  const Solution solution = Solve(board).value();
  for (const Step& step : solution) {
    // Later steps are passed over once RunsToFinish() is down to kRunCount - 2.
    if (board.RunsToFinish() > kRunCount - 2) PlayStep(board, step);
  }
  StoreSeasonedPlayer();
  StoreSpiderGame(board, 1470);
  LaunchQuietly(driver);
}

void ShowReplay(Driver& driver) {
  StoreSeasonedPlayer();
  LaunchQuietly(driver);
  UIMgr::current()
      ->OpenUIDialog<WinRecording>(eUIClassName::WinRecordingDialog)
      ->StartGame(1, -1, kRecordedDeal);
  driver.Wait(2);
  driver.TapButton("Normal");
  driver.Wait(15.6f);
}

}  // namespace

std::vector<Exhibit> SpiderExhibits() {
  return {{"screens/SpiderGamePanel", ShowGameUnderWay},
          {"screens/WinRecordingDialog", ShowReplay}};
}

}  // namespace patience::lab
