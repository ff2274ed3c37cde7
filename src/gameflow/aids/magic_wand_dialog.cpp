/*
 * Runs the wand dialog from its first frame to the player's answer. OnFirstFrame wires the
 * buttons, leaves one way of getting the wand on show and halts game updates. Use, a paid purchase
 * and close all end in Answer, which closes the dialog, resumes updates and then reports the
 * result. A watched video does not answer by itself: it swaps the offer for the free button and
 * waits for that tap.
 */
#include "gameflow/aids/magic_wand_dialog.h"

#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gameflow/bars/openers.h"
#include "gameflow/game_mgr.h"
#include "gameflow/rewarded_video.h"
#include "services/ads/ad_mgr.h"
#include "shell/sfx_mgr.h"
#include "tasks/prompts/task_magic_wand.h"

namespace patience {
namespace {

using Halvo::eGameMessage;

}  // namespace

void MagicWandDialog::OnFirstFrame() {
  VoDialog::OnFirstFrame();
  m_view.m_buttonUse->onClick.Add(this, &MagicWandDialog::onClickUse);
  m_view.m_buttonVideo->onClick.Add(this, &MagicWandDialog::onClickVideo);
  m_view.m_buttonCoin->onClick.Add(this, &MagicWandDialog::onClickCoin);
  m_view.m_buttonClose->onClick.Add(this, &MagicWandDialog::onClickClose);

  if (TaskMagicWand::S().isFirstUse()) {
    OfferOnly(*m_view.m_buttonUse);
  } else {
    OfferOnly(ADMgr::S().AskForAVideo(AdPosition::kMagicWand, false) ? *m_view.m_buttonVideo
                                                                     : *m_view.m_buttonCoin);
  }
  m_view.m_coinNumText->text = std::to_string(kPirce);
  Halvo::Send(eGameMessage::TriggerGameUpdate, false);

  // Outside a game the paragraph keeps the text that the builder gave it.
  const auto& game = GameMgr::S();
  if (game.IsInGame()) {
    m_view.m_textContent->text =
        Tr(game.GameType() == eGameType::Spider ? "SpiderMagic" : "SolitaireMagic");
  }
}

void MagicWandDialog::OnDestroy() {
  VoDialog::OnDestroy();
  ADMgr::S().RemoveRewardVideoListener(AdPosition::kMagicWand);
}

// Compares addresses, so the argument must be one of the three buttons in the view; with another
// one all three would be hidden.
void MagicWandDialog::OfferOnly(const Button& way) {
  for (const auto& button : {m_view.m_buttonUse, m_view.m_buttonVideo, m_view.m_buttonCoin}) {
    button->node().SetActive(button == &way);
  }
}

void MagicWandDialog::Answer(bool taken) {
  // Disabled before closing, so that a further tap on one of them cannot pay or answer again.
  for (const auto& button : {m_view.m_buttonCoin, m_view.m_buttonVideo, m_view.m_buttonClose})
    button->interactable = false;
  UIMgr::current()->CloseUIDialog(eUIClassName::MagicWandDialog);
  Halvo::Send(eGameMessage::TriggerGameUpdate, true);
  Halvo::Send(eGameMessage::UseMagicWand, taken);
}

void MagicWandDialog::onClickUse() {
  SFXMgr::S().Basic(BasicSound::Tap);
  // The free use is spent on this tap, not on opening, so closing the dialog keeps it. After a
  // video the flag is already false.
  TaskMagicWand::S().set_isFirstUse(false);
  Answer(true);
}

void MagicWandDialog::onClickCoin() {
  // With 99 coins the shop opens and this dialog stays for another try; with 100 the purchase goes
  // through and leaves 0.
  if (DataManager::S().CoinNum() < kPirce) return openers::Dialog(eUIClassName::CoinShopDialog);
  SFXMgr::S().Effect(EffectSound::ReduceCoin);
  DataManager::S().AddCoin(-kPirce, true);
  Answer(true);
}

void MagicWandDialog::onClickVideo() {
  SFXMgr::S().Basic(BasicSound::Tap);
  if (!ADMgr::S().ShowVideoAD(AdPosition::kMagicWand, true)) return;
  ADMgr::S().AddRewardVideoListener(
      AdPosition::kMagicWand, Guard([this](bool completed, auto) { OnVideoOver(completed); }));
}

void MagicWandDialog::OnVideoOver(bool completed) {
  if (!completed) return;
  CreditWatchedVideo();
  NoteCoinVideoTime();
  // The wand is now earned, so the way to decline it goes and only Use remains. A video broken off
  // returns above and leaves the offer as it was.
  m_view.m_buttonClose->node().SetActive(false);
  OfferOnly(*m_view.m_buttonUse);
}

void MagicWandDialog::onClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  Answer(false);
}

}  // namespace patience
