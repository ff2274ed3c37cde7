/*
 * Shows today's Spider figures on two pages, one for the variant of the current game and one for
 * all variants. The first frame fetches the game data that the subtitles and variant columns
 * depend on, then fills both pages, so a change of tab only swaps the active node. GetFormatString
 * decides whether a value appears as a dash, as plain text or highlighted. Once filled, the dialog
 * sends TriggerGameUpdate with false, and closing it sends true.
 */
#include "gameflow/statistics/daily_statistics_dialog.h"

#include "data/config/vo_game_config.h"
#include "data/progress/data_manager.h"
#include "engine/services.h"
#include "engine/ui/text.h"
#include "gameflow/game_mgr.h"
#include "gameflow/start/spider_variant.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"
#include "shell/widgets/toggle_row.h"

namespace patience {
namespace {

using statistics::Figures;
using statistics::Period;
using enum DailyStatisticsDialog::CompareType;
using enum DailyStatisticsDialog::RecordType;

std::string Value(bool isNotBestCloum, int target, int comparer,
                  DailyStatisticsDialog::RecordType recordType,
                  DailyStatisticsDialog::CompareType compareType) {
  return DailyStatisticsDialog::GetFormatString(isNotBestCloum, target, comparer, recordType,
                                                compareType, statistics::NumberStyle::Current());
}

std::string Column(const std::string& first, const std::string& second, const std::string& third,
                   const std::string& fourth) {
  return fmt::format("{}\n{}\n{}\n{}", first, second, third, fourth);
}

// Sets one side's records against the other's, where a higher score but fewer moves and less time
// are better. The flag is passed on as isNotBestCloum, which changes how zeros are treated.
std::string RecordsColumn(const std::string& head, bool isLastGame, const Figures& own,
                          const Figures& other) {
  return Column(head, Value(isLastGame, own.bestScore, other.bestScore, Number, EGT),
                Value(isLastGame, own.fewestMoves, other.fewestMoves, Number, ELT),
                Value(isLastGame, own.shortestTime, other.shortestTime, TimeMinute, ELT));
}

// The win rate passes the completed games as the whole, so 3 wins out of 4 give 75. The other
// lines have no comparer, so they are never highlighted and a zero stays a figure.
std::string CountsColumn(const Figures& today) {
  constexpr int kAlone = DailyStatisticsDialog::kNoComparer;
  return Column(Value(true, today.wins, kAlone, Number, EGT),
                Value(true, today.completed, kAlone, Number, EGT),
                Value(true, today.wins, today.completed, Percent, EGT),
                Value(true, today.totalTime, kAlone, TimeHour, EGT));
}

}  // namespace

std::string DailyStatisticsDialog::GetFormatString(bool isNotBestCloum, int target, int comparer,
                                                   RecordType recordType, CompareType compareType,
                                                   const statistics::NumberStyle& style) {
  const bool compared = comparer != kNoComparer;
  if (recordType == Percent) {
    if (!compared) return "";
    // A whole of 0 gives a dash and avoids the division. Widening to 64 bits keeps the product
    // from overflowing, and the division drops the fraction, so 2 of 3 gives 66.
    return comparer == 0 ? "-"
                         : style.Percent(std::to_string(std::int64_t{target} * 100 / comparer));
  }
  // Zero stands for a missing record if there is something to compare with, or in the best column.
  // A plain count elsewhere keeps its 0.
  if (target == 0 && (compared || !isNotBestCloum)) return "-";

  const std::string text = recordType == Number       ? style.Whole(target)
                           : recordType == TimeMinute ? DataManager::GetMinSecString(target)
                                                      : DataManager::GetHourSecString(target);
  // A tie counts as good. For ELT a comparer of 0 means no record yet, so a time of 90 against 0
  // is highlighted in the last-game column but not in the best one.
  const bool asGood = compareType == EGT ? target >= comparer
                                         : target <= comparer || (comparer == 0 && isNotBestCloum);
  return compared && asGood ? Format(kLightStyleText, text) : text;
}

void DailyStatisticsDialog::OnFirstFrame() {
  VoDialog::OnFirstFrame();
  // Even with nothing to show, the dialog must let itself be closed.
  m_view.m_closeButton->onClick.Add(this, &DailyStatisticsDialog::OnClickClose);
  m_pGameData = GameMgr::S().GetGameData();
  // ShowSubTitles and ReloadData use m_pGameData without checking it, so they must not run after a
  // null here.
  if (!m_pGameData) return;

  ShowSubTitles();
  // Selected before the handlers are attached, so that the initial choice does not run them and
  // play the tap sound.
  toggle_row::Select(m_view.m_listReviewModeToggles, m_nReviewModeIndex);
  for (const auto& toggle : m_view.m_listReviewModeToggles) {
    toggle->onValueChanged.Add(this, &DailyStatisticsDialog::OnReviewModeToggleValueChanged);
  }
  ReloadData();
  statistics::ClearNewRecordFlags(statistics::SpiderRecords(Period::Today));
  Halvo::Send(Halvo::eGameMessage::TriggerGameUpdate, false);
}

void DailyStatisticsDialog::ShowSubTitles() {
  const int suits = m_pGameData->GameDifficulty();
  std::string variant = spider_variant::SuitsName(suits);
  if (!VoGameConfig::VersionIsNew()) {
    variant += "\n-- " + spider_variant::DifficultyName(suits, m_pGameData->GameSubDifficulty());
  }
  for (const auto& subTitle : m_view.m_textSubTitles) subTitle->text = variant;
}

void DailyStatisticsDialog::ReloadData() {
  statistics::ShowFigures(m_view.m_textTodayDatas, statistics::SpiderTotal(Period::Today));

  // The period goes into the key as well as into the lookup, so the two must match.
  const auto ofVariant = [this](Period period) {
    return statistics::FiguresOf(
        period, GameStatisticsData::SpiderKey(period, m_pGameData->GameDifficulty(),
                                              m_pGameData->GameSubDifficulty()));
  };
  const Figures last = ofVariant(Period::Last), today = ofVariant(Period::Today);
  const auto& columns = m_view.m_infoTexts;
  columns[0]->text = Column("", Tr("Score"), Tr("Move"), Tr("Time"));
  // This column and the next compare the same pair in opposite directions, so equal non-zero
  // records are highlighted in both. The heading is chosen once, which means bInGame must be set
  // before the first frame.
  columns[1]->text = RecordsColumn(Tr(bInGame ? "Last" : "Current"), true, last, today);
  columns[2]->text = RecordsColumn(Tr("Best"), false, today, last);
  columns[3]->text =
      Column(Tr("Games Won"), Tr("Games Completed"), Tr("Win Rate"), Tr("Total Time"));
  columns[4]->text = CountsColumn(today);
}

void DailyStatisticsDialog::OnReviewModeToggleValueChanged(bool isOn) {
  // A copy, so that m_nReviewModeIndex still names the old page when ChangeReviewMode hides it. A
  // toggle being switched off is ignored, and only the one switched on changes the page.
  int mode = m_nReviewModeIndex;
  if (!isOn || !toggle_row::TakeChoice(m_view.m_listReviewModeToggles, mode)) return;
  SFXMgr::S().Basic(BasicSound::Tap);
  ChangeReviewMode(mode);
}

void DailyStatisticsDialog::ChangeReviewMode(int nNewMode) {
  // Hiding comes before showing, so passing the current index would still leave its page visible.
  m_view.m_goShowModes[m_nReviewModeIndex]->SetActive(false);
  m_view.m_goShowModes[nNewMode]->SetActive(true);
  m_nReviewModeIndex = nNewMode;
}

void DailyStatisticsDialog::OnClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  UIMgr::current()->CloseUIDialog(eUIClassName::DailyStatisticsDialog);
  Halvo::Send(Halvo::eGameMessage::TriggerGameUpdate, true);
}

}  // namespace patience
