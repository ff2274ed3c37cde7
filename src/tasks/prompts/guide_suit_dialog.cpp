/*
 * Shows the stored guide step and carries out the player's answer to it. `Show` paints one of
 * three pages from `TaskGuideSuit`'s step, and the answers store the next step before they close
 * the dialog. Not now, No and Yes go through `ShowClosingNote`, which opens a fresh dialog and
 * holds the answer's effect back until its OK. Try now leaves that path and starts a game at once.
 */
#include "tasks/prompts/guide_suit_dialog.h"

#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/event_system.h"
#include "shell/screens/ui_mgr.h"
#include "tasks/new_spider_game.h"
#include "tasks/prompts/task_guide_suit.h"

namespace patience {
namespace {

void Close() { UIMgr::current()->CloseUIDialog(eUIClassName::GuideSuitDialog); }

// The flag is stored before the message goes out, so a listener that reads it then finds the new
// value.
void PointAtSettingsButton() {
  PlayerStorageMgr::S().set_isFirstSettingInGame(true);
  Halvo::Send(Halvo::eUICommonMessage::RefreshSettingHint);
}

// `StartNewSpiderGame` takes no suit count, so the count has to be in storage before the call.
void StartGameWithSuits(int suits) {
  PlayerStorageMgr::S().set_spiderSuitCount(suits);
  StartNewSpiderGame();
}

}  // namespace

void GuideSuitDialog::Open(Action callBack) {
  // The lambda holds `callBack` by reference, so it has to run before `Open` returns.
  UIMgr::current()->OpenUIDialog(eUIClassName::GuideSuitDialog, [&](Node& dialog) {
    dialog.Require<GuideSuitDialog>().Show(std::move(callBack));
  });
}

void GuideSuitDialog::Show(Action callBack) {
  const int step = TaskGuideSuit::S().step();
  // The step indexes arrays of `kSteps` entries below, so `kFinished` (-1) or a stored 3 must not
  // get past this line.
  if (step < 0 || step >= kSteps) return OnClickOk();

  m_view.m_buttonNotNow->node().SetActive(step == TaskGuideSuit::kOffer);
  m_view.m_buttonTryNow->node().SetActive(step == TaskGuideSuit::kOffer);
  m_view.m_buttonNo->node().SetActive(step == TaskGuideSuit::kOnTrial);
  m_view.m_buttonYes->node().SetActive(step == TaskGuideSuit::kOnTrial);
  m_view.m_buttonOk->node().SetActive(step == TaskGuideSuit::kClosingNote);
  m_view.m_textTitle->text = Tr(m_titleKey[step]);
  m_view.m_textContent->text = Tr(m_contentKey[step]);
  m_view.m_imageContent->sprite = m_view.m_sprites[step];
  closeCallback = std::move(callBack);
}

void GuideSuitDialog::OnFirstFrame() {
  m_view.m_buttonNotNow->onClick.Add(this, &GuideSuitDialog::OnClickNotNow);
  m_view.m_buttonTryNow->onClick.Add(this, &GuideSuitDialog::OnClickTryNow);
  m_view.m_buttonNo->onClick.Add(this, &GuideSuitDialog::OnClickNo);
  m_view.m_buttonYes->onClick.Add(this, &GuideSuitDialog::OnClickYes);
  m_view.m_buttonOk->onClick.Add(this, &GuideSuitDialog::OnClickOk);
}

void GuideSuitDialog::OnClickNotNow() { ShowClosingNote(PointAtSettingsButton); }

void GuideSuitDialog::OnClickTryNow() {
  // With `kOnTrial` stored, the next time the guide is due it asks No or Yes instead of repeating
  // the offer.
  TaskGuideSuit::S().set_step(TaskGuideSuit::kOnTrial);
  Close();
  PointAtSettingsButton();
  StartGameWithSuits(2);
}

void GuideSuitDialog::OnClickNo() {
  ShowClosingNote([] { StartGameWithSuits(1); });
}

// Try now has already stored two suits, so staying with them needs no outcome.
void GuideSuitDialog::OnClickYes() { ShowClosingNote(nullptr); }

void GuideSuitDialog::OnClickOk() {
  CallOnce(closeCallback);
  Close();
}

void GuideSuitDialog::ShowClosingNote(Action outcome) {
  // `Show` picks its page from the stored step, so this has to precede `Open`. `IsDue` rejects
  // this step, so the guide is not offered again even if the note is never confirmed.
  TaskGuideSuit::S().set_step(TaskGuideSuit::kClosingNote);
  Close();
  // This dialog is gone by then, so its callback moves along.
  Open([outcome = std::move(outcome), finished = std::move(closeCallback)] {
    TaskGuideSuit::S().set_step(TaskGuideSuit::kFinished);
    if (outcome) outcome();
    if (finished) finished();
  });
}

}  // namespace patience
