/*
 * Connects the settings rows to dialogs, services and the stored player values, and shows those
 * values. OnFirstFrame binds the buttons, hides rows by flow and experience, fills in the values
 * and measures the content last, since the height counts only rows that are active by then. The
 * handlers for suits and drawn cards store the choice first and then refresh their toggles from
 * storage.
 */
#include "tasks/settings/setting_panel.h"

#include <algorithm>

#include "data/config/vo_game_config.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/io/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "gameflow/aids/rule_dialogs.h"
#include "gameflow/game_mgr.h"
#include "gameflow/statistics/solitaire_daily_statistics_dialog.h"
#include "services/bridge/wn_jni.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"
#include "tasks/prompts/task_guide_suit.h"
#include "tasks/prompts/task_language_setting.h"
#include "tasks/settings/language/languages_dialog.h"
#include "tasks/settings/notification_settings.h"
#include "tasks/sharing/vo_share.h"

namespace patience {
namespace {

// Compared with >=, so three plays are enough.
constexpr int kPlaysBeforeRating = 3;
// Compared with <=, so a player with 4 wins is still a beginner and one with 5 is not.
constexpr int kWinsOfABeginner = 4;
// The index of the second draw toggle, not a number of cards; index 0 draws one.
constexpr int kDrawThree = 1;

PlayerStorageMgr& Player() { return PlayerStorageMgr::S(); }

bool MayAskForRating() {
  return !VoGameConfig::GetISAuditedVersion() && Player().totalPlayCount() >= kPlaysBeforeRating &&
         Player().showRatePanelCount() <= 0 && VoGameConfig::GetAutoShowRate();
}

void Hide(const std::vector<Ref<Node>>& rows) {
  for (const auto& row : rows) row->SetActive(false);
}

// Gives back an action that opens the dialog when it is called. It keeps copies of both arguments,
// because it outlives this call.
Action Opener(eUIClassName id, UIMgr::OnOpen setUp = {}) {
  return [=] { UIMgr::current()->OpenUIDialog(id, setUp); };
}

// Both games share the same rule dialogs, so the set-up function tells the opened one which game
// it is for.
UIMgr::OnOpen ForGame(eGameType game) {
  return
      [=](Node& rules) { rules.Require<RuleDialog>().m_bSpiderMode = game == eGameType::Spider; };
}

void OnClickName() { UIMgr::current()->OpenUIDialog(eUIClassName::NameDialog); }

void onClickPrivacyPolicy() { WnJni::ShowPrivacyPolicy(); }

void ShowHistory(Node& statistics) {
  statistics.Require<SolitaireDailyStatisticsDialog>().SetShowHistoryData();
}

}  // namespace

void SettingPanel::OnFirstFrame() {
  BindButtons();
  ChooseRows();
  // Paired with the opposite message in OnDestroy under the same condition. Changing one of them
  // alone would leave the game without its matching message.
  if (VoGameConfig::VersionIsNew()) Halvo::Send(Halvo::eGameMessage::TriggerGameUpdate, false);
  Halvo::Listen(Halvo::eUICommonMessage::RefreshName, this, &SettingPanel::recvRefreshName);

  recvRefreshName();
  Halvo::Send(Halvo::ePropertyMessage::ChangeLeftOrRightHand);
  RefreshSuitCount();
  RefreshDrawOption();
  RefreshLanguages();
  m_view.m_notifications->RefreshNotification();
  ResetContentSize();
}

// Each dialog stands alone over the dimmed table: the settings dialog behind it, of another size,
// would show at its edges. Over the page they stand on a whole screen, as over a table.
void SettingPanel::OnFrame() {
  using Id = eUIClassName;
  // Only the dialog has a sheet; the page has nothing to hide.
  if (!m_view.sheet) return;
  static constexpr Id kOpenedHere[] = {
      Id::NameDialog,      Id::LanguagesDialog,         Id::GameRuleDialog,
      Id::ScoreRuleDialog, Id::HistroyStatisticsDialog, Id::SolitaireDailyStatisticsDialog,
      Id::RateDialog};
  const bool covered = std::ranges::any_of(
      kOpenedHere, [](Id id) { return UIMgr::current()->GetOpenedDialogByName(id) != nullptr; });
  // The sheet should be active exactly when it is not covered, so equal values mean that it is out
  // of date. Otherwise it is left alone, as this runs every frame.
  if (m_view.sheet->ActiveSelf() == covered) m_view.sheet->SetActive(!covered);
}

void SettingPanel::OnDestroy() {
  if (VoGameConfig::VersionIsNew()) Halvo::Send(Halvo::eGameMessage::TriggerGameUpdate, true);
}

void SettingPanel::BindButtons() {
  using Id = eUIClassName;
  struct Link {
    Ref<Button> button;
    Action follow;
    // Rows that open one of the game's dialogs keep this default; those that lead elsewhere name
    // the tap instead.
    BasicSound sound = BasicSound::OpenDialog;
  };
  const Link links[] = {
      {m_view.m_buttonName, OnClickName},
      {m_view.m_buttonLanguage, [] { LanguagesDialog::Show(nullptr, nullptr); }},
      {m_view.m_buttonRule, Opener(Id::GameRuleDialog, ForGame(eGameType::Spider))},
      {m_view.m_buttonScoreRule, Opener(Id::ScoreRuleDialog, ForGame(eGameType::Spider))},
      {m_view.m_buttonStat, Opener(Id::HistroyStatisticsDialog)},
      {m_view.m_buttonSolitaireGameRule, Opener(Id::GameRuleDialog, ForGame(eGameType::Solitaire))},
      {m_view.m_buttonSolitaireScoreRule,
       Opener(Id::ScoreRuleDialog, ForGame(eGameType::Solitaire))},
      {m_view.m_buttonSolitaireStat, Opener(Id::SolitaireDailyStatisticsDialog, ShowHistory)},
      {m_view.m_buttonShowRate, Opener(Id::RateDialog)},
      {m_view.m_buttonShowContact, VoShare::Feedback2Mail, BasicSound::Tap},
      {m_view.m_buttonPrivacyPolicy, onClickPrivacyPolicy, BasicSound::Tap},
  };
  for (const Link& link : links) {
    // The link is copied, because the array is gone by the time a click comes.
    link.button->onClick.Add(this, [link] {
      SFXMgr::S().Basic(link.sound);
      link.follow();
    });
  }
  if (m_view.m_buttonClose) {
    m_view.m_buttonClose->onClick.Add(
        this, [] { UIMgr::current()->CloseUIDialog(Id::InGameSettingDialog); });
  }
  m_view.m_togglesSuitCount.Listen(this, [this](int index) { onClickSettingSuitCount(index); });
  m_view.m_togglesDrawOption.Listen(this, [this](int index) { OnClickDrawOption(index); });
}

// Runs once per panel, and Hide never shows a row again, so a change in wins or flow takes effect
// only in a newly built panel.
void SettingPanel::ChooseRows() {
  const bool isNewFlow = VoGameConfig::VersionIsNew();
  const bool isBeginner = Player().totalWinCount() <= kWinsOfABeginner;
  m_view.m_buttonShowRate->node().SetActive(MayAskForRating());
  // In the newer flow the row is missing only for challenge deals, whatever the player's
  // experience. In the older flow it is hidden from beginners.
  m_view.m_goSuitSetting->SetActive(
      isNewFlow ? GameMgr::S().GameDealType() != eGameDealType::Challenge : !isBeginner);
  if (isBeginner) Hide(m_view.m_goSolitaireSettings);
  if (isNewFlow) Hide(m_view.m_goSolitaires);
}

void SettingPanel::recvRefreshName() { m_view.m_textName->text = Player().name(); }

void SettingPanel::RefreshSuitCount() {
  // In the newer flow the Spider suit count is the one that counts, and the setting is overwritten
  // with it before it is shown.
  if (VoGameConfig::VersionIsNew()) Player().set_settingSuitCount(Player().spiderSuitCount());
  // Turns a count into an index: 1 suit is index 0, 2 suits are index 1. A stored 0 gives -1,
  // which Show raises to 0.
  m_view.m_togglesSuitCount.Show(SaturatingAdd(Player().settingSuitCount(), -1));
}

void SettingPanel::RefreshDrawOption() {
  m_view.m_togglesDrawOption.Show(Player().isDrawThreeCard() ? kDrawThree : 0);
}

void SettingPanel::RefreshLanguages() {
  auto& languages = TaskLanguageSetting::S();
  const auto current = languages.GetCurrentLanguageInfo();
  m_view.m_textLanguageTitle->text = languages.GetTranslationOfSystemLanguage("Language");
  // Without a known current language the name stays empty.
  m_view.m_textLanguageName->text = current ? current->languageRealName : "";
}

void SettingPanel::ResetContentSize() {
  Node& content = *m_view.m_rtMainContent;
  const auto& layout = content.Require<StackLayout>();
  // Brings the rows' sizes up to date before they are added up.
  content.Layout();
  float height = layout.paddingStart + layout.paddingEnd;
  for (const Node* row : content.Children()) {
    // A hidden row adds neither height nor spacing. With paddings of 16 and 16, a spacing of 8 and
    // three active rows of 100, the sum is 32 + 100 + 108 + 108 = 348.
    if (row->IsActive()) height += row->Size().y + (row->SiblingIndex() > 0 ? layout.spacing : 0);
  }
  content.SetSize({content.Size().x, height});
}

void SettingPanel::onClickSettingSuitCount(int index) {
  // Both counts are written. In the newer flow RefreshSuitCount copies the second over the first,
  // so storing the first alone would undo the pick.
  Player().set_settingSuitCount(index + 1);
  Player().set_spiderSuitCount(index + 1);
  // A player who has found this row needs no guide to it.
  if (TaskGuideSuit::S().step() != TaskGuideSuit::kFinished) {
    TaskGuideSuit::S().set_step(TaskGuideSuit::kFinished);
    Halvo::Send(Halvo::eUICommonMessage::RefreshSettingHint);
  }
  RefreshSuitCount();
  // Comes last, when the choice is already stored and shown.
  if (GameMgr::S().IsInGame()) UIMgr::current()->OpenUIDialog(eUIClassName::CommitOptionDialog);
}

void SettingPanel::OnClickDrawOption(int index) {
  // Stored before the refresh, which reads the value back to move the list's current index.
  Player().set_isDrawThreeCard(index == kDrawThree);
  RefreshDrawOption();
}

}  // namespace patience
