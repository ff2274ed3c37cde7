/*
 * Lets the player page through two months of days, choose one and start its deal. The rows of
 * cells arrive one at a time on a timer, and only after the last one are the buttons wired and a
 * month drawn. From then on RefreshCalendar redraws the page and Select sets the chosen day, and
 * both bring the Play button and the crown up to date. The chosen date reaches the game through
 * DataManager.
 */
#include "rewards/challenge/daily_challenge_panel.h"

#include "data/config/vo_game_config.h"
#include "data/progress/data_manager.h"
#include "data/storage/file_mgr.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit/kit.h"
#include "engine/ui/text.h"
#include "framework/timer/timer.h"
#include "gameflow/game_mgr.h"
#include "gameflow/start/start_game_mode_dialog.h"
#include "rewards/challenge/calendar_day.h"
#include "rewards/challenge/medals/medal_bar.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {
namespace {

using challenge::Date;
using challenge::Month;

// A month needs at most 37 cells, and 37 in rows of seven end in the sixth row.
constexpr int kWeeks = 6;
constexpr float kWeekInterval = 0.03f;
constexpr float kMedalBarY = -115;

void StartChallenge(const Date& date) {
  constexpr int kSpecialDifficulty = 1;
  constexpr int kSuits = 1;
  auto& data = DataManager::S();
  // The deal and the date are stored before either way of starting, as neither the mode dialog nor
  // the game is given them as arguments.
  data.challengeID = DealLine(date, FileMgr::ReadResourcesFile("challenge", '\n').size());
  data.challengeDateStr = date.Text();

  if (!VoGameConfig::VersionIsNew()) {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    StartGameModeDialog::Show(/*bChallenge=*/true);
    return;
  }
  GameMgr::S().ClearGame();
  GameMgr::S().StartGame(eGameDealType::Challenge, kSpecialDifficulty, kSuits,
                         GameMgr::kAnyGameNumber, eGameType::Spider);
  UIMgr::current()->CloseUIPanel(eUIClassName::DailyChallengePanel);
}

}  // namespace

void DailyChallengePanel::OnFirstFrame() {
  const auto& data = DataManager::S();
  m_dicDailyChallengeRecord = challenge::Crowns(data.GetDailyChallengeDataList());
  const auto played = Date::Parse(data.challengeDateStr);
  // Opens on the current month unless the player returns from a challenge of another month; a
  // stored date that cannot be read then counts as another month too.
  m_bThisMonth = !backFromGame || (played && played->page == Month::Current());
  m_goMedalBar =
      MedalBar::CreateIn(*m_view.m_goInsideFrame, kMedalBarY, m_bThisMonth, MedalBar::Use::Button);
  Halvo::Timer::S().Post2Scale(
      this, [this](int week) { AddWeek(week); }, kWeekInterval, kWeeks);
}

void DailyChallengePanel::AddWeek(int week) {
  const Node& row = Instantiate(m_view.m_goOneWeekItem, *m_view.m_goCalendar);
  for (CalendarDay* cell : row.GetAllInChildren<CalendarDay>()) {
    cell->button().onClick.Add(this, [this, cell] { Select(*cell); });
    m_listGoDayItems.push_back(cell);
  }
  // DrawMonth and Find work on the full list of cells, so the first month waits for the last row.
  if (week == kWeeks) ShowFirstMonth();
}

void DailyChallengePanel::ShowFirstMonth() {
  m_view.m_buttonLeft->onClick.Add(this, [this] { TurnPage(false); });
  m_view.m_buttonRight->onClick.Add(this, [this] { TurnPage(true); });
  m_view.m_buttonPlay->onClick.Add(this, &DailyChallengePanel::onClickPlay);
  m_view.m_buttonPlay->node().SetActive(true);

  FindNextChallenge(m_bThisMonth);
  const auto& next = m_strNextChallengeDate;
  // When the next challenge lies in the previous month the panel goes there, even if it was to
  // open on this month; with no challenge left it keeps to the month chosen before.
  RefreshCalendar(m_bThisMonth && (!next || next->page == Month::Current()));
}

void DailyChallengePanel::FindNextChallenge(bool bThisMonth) {
  m_strNextChallengeDate = Date::Parse(DataManager::S().GetNextDailyChallengeDay(bThisMonth));
}

void DailyChallengePanel::RefreshCalendar(bool bThisMonth) {
  m_bThisMonth = bThisMonth;
  m_month = Month::Page(bThisMonth);
  m_goMedalBar->RefreshMedalBarUI(bThisMonth);
  m_view.m_textMonth->text = m_month.Name();
  m_view.m_buttonLeft->node().SetActive(bThisMonth);
  m_view.m_buttonRight->node().SetActive(!bThisMonth);

  m_view.m_buttonPlay->interactable = false;
  m_view.m_textDate->text.clear();
  m_goPreviewChooseItem = nullptr;
  CalendarDay::DrawMonth(m_listGoDayItems, m_month, m_dicDailyChallengeRecord);
  // The weeks of a shorter month spread over the room of six, leaving no gap below them.
  for (Node* week : m_view.m_goCalendar->Children()) {
    week->SetActive(std::ranges::any_of(week->GetAllInChildren<CalendarDay>(),
                                        [](const CalendarDay* cell) { return !cell->IsBlank(); }));
  }
  RefreshPlayButton();

  const auto& next = m_strNextChallengeDate;
  // Falls back to today, which is on the current month's page. On the previous month with no day
  // left to offer, nothing is selected and Play stays disabled.
  const Date offered = next && next->page == m_month ? *next : Date::Today();
  if (offered.page == m_month) Select(*CalendarDay::Find(m_listGoDayItems, offered.day));
}

void DailyChallengePanel::Select(CalendarDay& cell) {
  if (m_goPreviewChooseItem) m_goPreviewChooseItem->SetSelected(false);
  m_goPreviewChooseItem = cell;
  cell.SetSelected(true);
  m_nChooseDayID = cell.Day();
  m_view.m_buttonPlay->interactable = true;
  m_view.m_textDate->text = m_month.DayText(m_nChooseDayID);
  RefreshPlayButton();
}

void DailyChallengePanel::RefreshPlayButton() {
  const auto crown = m_dicDailyChallengeRecord.On(ChosenDate());
  const bool won = crown != challenge::Crown::None;
  // A day already won is played again for the fun of it: that is no longer the main action.
  kit::Restyle(*m_view.m_buttonPlay, won ? kit::Style::Plain : kit::Style::Main);
  m_view.m_buttonPlay->node().Require<Text>().text = Tr(won ? "Replay" : "Play");
  m_view.m_imageCrown->sprite = CrownSprite(crown);
}

void DailyChallengePanel::TurnPage(bool bThisMonth) {
  SFXMgr::S().Basic(BasicSound::Tap);
  // Searched first, because RefreshCalendar picks the day to select from the result.
  FindNextChallenge(bThisMonth);
  RefreshCalendar(bThisMonth);
}

void DailyChallengePanel::onClickPlay() {
  SFXMgr::S().Basic(BasicSound::Tap);
  if (m_bTestMode) {
    // The key holds month and day only, so the year goes along separately.
    DataManager::S().AddDailyChallengeData(m_month.year, ChosenDate().RecordKey());
  } else {
    StartChallenge(ChosenDate());
  }
}

}  // namespace patience
