/*
 * Runs the new-game dialog from its first frame to the start of a game. It corrects the stored
 * Spider variant, then copies it into the members, which hold the player's choice from then on and
 * feed the previews. A new suit count brings its own stored sequence index with it, so the
 * difficulty row and the previews are redone after it. Both Play buttons store the choice and
 * close the dialog before a running game is ended as lost and the new one starts.
 */
#include "gameflow/start/start_dialog.h"

#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameflow/game_mgr.h"
#include "gameflow/guide/guide_mgr.h"
#include "gameflow/start/spider_variant.h"
#include "gameflow/start/start_intro_dialog.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"
#include "shell/widgets/toggle_row.h"
#include "shell/widgets/ui_toggle_ext.h"
#include "solitaire/game_manager.h"

namespace patience {
namespace {

constexpr int kWinsOfAPractisedPlayer = 5;
constexpr int kLossesForEasierGame = 2;
constexpr float kGreyTextAlpha = 0.5f;

void StoreVariant(int suits, int sequenceIndex) {
  PlayerStorageMgr::S().set_spiderSuitCount(suits);
  PlayerStorageMgr::S().SetSpiderSequenceIndex(suits, sequenceIndex);
}

void FallBackToHardestWin() {
  const auto& player = PlayerStorageMgr::S();
  const int suits = player.spiderSuitCount();
  const std::pair stored{suits, player.GetSpiderSequenceIndex(suits)};
  const std::pair won{player.bestWinSuit(), player.bestWinSeqIndex()};
  // Pairs compare suits first and index second. Stored (2, 1) is above a best win of (1, 2) and
  // falls back to it; stored (1, 2) is below (2, 0) and stays.
  if (stored > won) StoreVariant(won.first, won.second);
}

void TakeImages(const Toggle& toggle, const Toggle& from) {
  const auto &own = toggle.node().Require<UIToggleExt>(),
             &other = from.node().Require<UIToggleExt>();
  for (auto content : {&UIToggleExt::checkedContent, &UIToggleExt::uncheckedContent}) {
    (own.*content)->Require<Image>().sprite = (other.*content)->Require<Image>().sprite;
  }
}

void Close() { UIMgr::current()->CloseUIDialog(eUIClassName::StartDialog); }

/// Counts a running game as lost, and clears its table away if the new game needs the other one.
void StartInPlaceOfRunningGame(eGameType game, int sequenceIndex) {
  auto& flow = GameMgr::S();
  if (flow.IsInGame()) {
    flow.EndGame(false);
    // This relies on EndGame leaving GameType() unchanged: it must still name the game that was
    // running. A new game of the same type matches neither branch and keeps its table.
    if (flow.GameType() == eGameType::Solitaire && game == eGameType::Spider) {
      GameManager::Instance()->BackToMenu();
    } else if (flow.GameType() == eGameType::Spider && game == eGameType::Solitaire) {
      UIMgr::current()->CloseGamePanel(eUIClassName::SpiderGamePanel);
    }
  }
  flow.StartGame(eGameDealType::Play, sequenceIndex, GameMgr::kStoredSuitCount,
                 GameMgr::kAnyGameNumber, game);
}

}  // namespace

void StartDialog::OnFirstFrame() {
  m_bSpiderMode = PlayerStorageMgr::S().isSpiderMode();
  // The order counts: the variant is corrected before it is shown, and the toggles are set before
  // BindButtons, so the first selection reaches none of the handlers here.
  ProcessGameDifficult();
  ShowStoredVariant();
  BindButtons();
  m_bDrawThreeCard = PlayerStorageMgr::S().isDrawThreeCard();
  // The refusals in GuideMgr have a row for this step that always applies, so no overlay opens
  // from here. What the call can do is move the guide on to OpenShopAgain when this step is the
  // stored one.
  GuideMgr::S().ProcessNewGuideStep(ConstData::eNewGuideStepVersion::ClickStarDialogPlay,
                                    m_view.m_buttonStartSpider.Get(), /*bRevertTarget=*/true,
                                    /*maskAlpha=*/100, /*fDelayShowMask=*/0.3f,
                                    /*bScaleAnimation=*/false, 0, 0, /*bWorldPositionStay=*/true);
  ProcessGameMode();
}

void StartDialog::BindButtons() {
  for (const auto& toggle : m_view.m_listSuitDifficultyToggles) {
    toggle->onValueChanged.Add(this, &StartDialog::OnSuitToggleValueChanged);
  }
  for (const auto& toggle : m_view.m_listSeqDifficultyToggles) {
    toggle->onValueChanged.Add(this, &StartDialog::OnDifficultToggleValueChanged);
  }
  m_view.m_buttonStartSpider->onClick.Add(this, &StartDialog::OnClickStartSpider);
  m_view.m_buttonMoreIntro->onClick.Add(this, &StartDialog::OnClickMoreIntro);
  m_view.m_buttonStartSolitaire->onClick.Add(this, &StartDialog::OnClickStartSolitaire);
  m_view.m_buttonDrawOne->onClick.Add(this, [this] { onClickSwitchDrawOption(false); });
  m_view.m_buttonDrawThree->onClick.Add(this, [this] { onClickSwitchDrawOption(true); });
  m_view.m_buttonClose->onClick.Add(this, &StartDialog::OnClickClose);
  m_view.m_buttonSpiderMode->onClick.Add(this, [this] { onClickSwitchGameMode(true); });
  m_view.m_buttonSolitaireMode->onClick.Add(this, [this] { onClickSwitchGameMode(false); });
}

void StartDialog::ProcessGameDifficult() {
  const auto& player = PlayerStorageMgr::S();
  if (player.totalSpiderWinCount() < kWinsOfAPractisedPlayer) {
    // Below five Spider wins, whatever was stored gives way to one suit at index 0, even when the
    // dialog opens on the Solitaire page.
    StoreVariant(1, 0);
    LockHarderChoices();
  } else if (m_bSpiderMode) {
    if (player.serialLostCount() >= kLossesForEasierGame) FallBackToHardestWin();
    // This check comes last because the hardest win can itself have more suits than the setting
    // allows. Stored (4, 1) with a best win of (3, 1) and a setting of 2 becomes (3, 1), then (2,
    // 0).
    if (player.spiderSuitCount() > player.settingSuitCount()) {
      StoreVariant(player.settingSuitCount(), 0);
    }
  }
}

void StartDialog::LockHarderChoices() {
  for (const auto& element : m_view.m_listGreyElements) {
    if (auto* text = element->Get<Text>()) text->color.a = kGreyTextAlpha;
    if (auto* image = element->Get<Image>()) image->grey = true;
  }
  // All the suit toggles lock, the chosen one too, while sequence indexes 0 and 1 stay free.
  // Nothing in this dialog unlocks them again.
  for (const auto& toggle : m_view.m_listSuitDifficultyToggles) toggle->interactable = false;
  const Toggles& sequences = m_view.m_listSeqDifficultyToggles;
  for (int i = kNewPlayerSequenceChoices; i < std::ssize(sequences); ++i) {
    sequences[i]->interactable = false;
  }
}

void StartDialog::ShowStoredVariant() {
  // Set before ShowSequenceChoices, which goes by SuitCount(): three stored suits give 2 here and
  // 3 there.
  m_nSuitDifficulty = PlayerStorageMgr::S().spiderSuitCount() - 1;
  toggle_row::Select(m_view.m_listSuitDifficultyToggles, m_nSuitDifficulty);
  HideUnofferedSuits();
  ShowSequenceChoices();
}

void StartDialog::HideUnofferedSuits() {
  const int offered = PlayerStorageMgr::S().settingSuitCount();
  const Toggles& toggles = m_view.m_listSuitDifficultyToggles;
  m_view.m_textSingleSuit->node().SetActive(offered == 1);
  for (int i = 0; i < std::ssize(toggles); ++i) {
    // With one suit offered, the whole row is hidden and the label stands in for it. With three,
    // toggles 0 to 2 show.
    toggles[i]->node().SetActive(offered > 1 && i < offered);
    if (i == offered - 1) TakeImages(*toggles[i], *toggles.back());  // it ends the row
  }
}

void StartDialog::ShowSequenceChoices() {
  const Toggles& toggles = m_view.m_listSeqDifficultyToggles;
  for (int i = 0; i < std::ssize(toggles); ++i) {
    Node& choice = toggles[i]->node();
    // Three tiles show with one suit and two with more, so the fourth stays hidden. Hidden tiles
    // get their names all the same.
    choice.SetActive(i < spider_variant::SequenceChoices(SuitCount()));
    choice.FindChild("Text")->Require<Text>().text = spider_variant::DifficultyName(SuitCount(), i);
  }
  m_nSeqDifficulty = std::max(PlayerStorageMgr::S().GetSpiderSequenceIndex(SuitCount()), 0);
  toggle_row::Select(toggles, m_nSeqDifficulty);
}

void StartDialog::ProcessGameMode() {
  m_view.m_goSpiderMode->SetActive(m_bSpiderMode);
  m_view.m_goSolitaireMode->SetActive(!m_bSpiderMode);
  const std::array tabs{m_view.m_buttonSpiderMode, m_view.m_buttonSolitaireMode};
  for (size_t i = 0; i < tabs.size(); ++i) {
    // Entry 0 is Spider in the buttons and in the looks alike. The chosen tab cannot be clicked,
    // so a tap never reopens the page that is already showing.
    const bool chosen = (i == 0) == m_bSpiderMode;
    tabs[i]->interactable = !chosen;
    m_view.m_lookTab[i](chosen);
  }

  if (m_bSpiderMode) {
    // The cards must exist before the two refreshes, which only go through the lists that this
    // call fills.
    CreateSpiderThumbnailCards();
    RefreshThumbnailFinishAndExtraCards();
    RefreshThumbnailTableCards();
  } else {
    RefreshDrawOption();
    CreateSolitaireThumbnailCards();
  }
}

void StartDialog::RefreshDrawOption() {
  m_view.m_goSolitaireExCards[1]->SetActive(m_bDrawThreeCard);
  m_view.m_goSolitaireExCards[2]->SetActive(m_bDrawThreeCard);
  const std::array choices{m_view.m_buttonDrawOne, m_view.m_buttonDrawThree};
  for (size_t i = 0; i < choices.size(); ++i) {
    const bool chosen = (i == 1) == m_bDrawThreeCard;
    choices[i]->interactable = !chosen;
    m_view.m_lookDraw[i](chosen);
  }
  m_view.m_textDrawTitle->text = Tr(m_bDrawThreeCard ? "3 Cards" : "1 Card");
  m_view.m_textDrawContent->text = Tr(m_bDrawThreeCard ? "Draw3Content" : "Draw1Cotent");
}

void StartDialog::OnSuitToggleValueChanged(bool isOn) {
  if (!isOn || !toggle_row::TakeChoice(m_view.m_listSuitDifficultyToggles, m_nSuitDifficulty))
    return;
  SFXMgr::S().Basic(BasicSound::Tap);
  // Comes first: it loads the index and selects the tile that the refreshes below depend on.
  ShowSequenceChoices();
  RefreshThumbnailTableCards();
  RefreshThumbnailFinishAndExtraCards();
}

void StartDialog::OnDifficultToggleValueChanged(bool isOn) {
  if (!isOn || !toggle_row::TakeChoice(m_view.m_listSeqDifficultyToggles, m_nSeqDifficulty)) return;
  SFXMgr::S().Basic(BasicSound::Tap);
  // The table cards depend on the suits alone, so they keep their values here.
  RefreshThumbnailFinishAndExtraCards();
}

void StartDialog::onClickSwitchGameMode(bool bSpiderMode) {
  SFXMgr::S().Basic(BasicSound::Tap);
  m_bSpiderMode = bSpiderMode;
  // ProcessGameDifficult goes by the new mode, which is why the mode is set above. From five wins
  // on, a choice not yet stored survives a change of page.
  if (PlayerStorageMgr::S().totalWinCount() < kWinsOfAPractisedPlayer) {
    ProcessGameDifficult();
    ShowStoredVariant();
  }
  ProcessGameMode();
}

void StartDialog::onClickSwitchDrawOption(bool bThreeDraw) {
  SFXMgr::S().Basic(BasicSound::Tap);
  m_bDrawThreeCard = bThreeDraw;
  RefreshDrawOption();
}

void StartDialog::OnClickMoreIntro() {
  SFXMgr::S().Basic(BasicSound::OpenDialog);
  auto* intro = UIMgr::current()->OpenUIDialog<StartIntroDialog>(eUIClassName::StartIntroDialog);
  if (intro) intro->SetDialogContent(SuitCount(), spider_variant::kFewestRuns + m_nSeqDifficulty);
}

void StartDialog::OnClickStartSpider() {
  // Stored first, because StartGame is handed kStoredSuitCount and no suit count of its own.
  StoreVariant(SuitCount(), m_nSeqDifficulty);
  PlayerStorageMgr::S().set_isSpiderMode(m_bSpiderMode);
  SFXMgr::S().Basic(BasicSound::Tap);
  Close();
  StartInPlaceOfRunningGame(eGameType::Spider, m_nSeqDifficulty);
}

void StartDialog::OnClickStartSolitaire() {
  SFXMgr::S().Basic(BasicSound::Tap);
  Close();
  PlayerStorageMgr::S().set_isDrawThreeCard(m_bDrawThreeCard);
  PlayerStorageMgr::S().set_isSpiderMode(m_bSpiderMode);
  StartInPlaceOfRunningGame(eGameType::Solitaire, 0);
}

void StartDialog::OnClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  Close();
}

}  // namespace patience
