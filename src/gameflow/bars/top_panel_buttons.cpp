// The top bar's buttons: when each is there, when it has a dot, and where it leads.

#include "data/config/vo_game_config.h"
#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/ui/button.h"
#include "framework/timer/timer.h"
#include "gameflow/bars/openers.h"
#include "gameflow/bars/top_panel.h"
#include "gameflow/statistics/statistics_records.h"
#include "gameflow/win/star_progress.h"
#include "rewards/sign_in/daily_sign_dialog.h"
#include "services/ads/ad_mgr.h"
#include "services/bridge/wn_jni.h"
#include "shell/sfx_mgr.h"
#include "tasks/sharing/ui_fb_messenger_invite_dialog.h"
#include "tasks/sign_in/task_daily_sign.h"

namespace patience {
namespace {

// Both win counts are inclusive, since they are compared with >=: the sign-in tile can show from
// the fifth win and the invite tile from the sixth.
constexpr int kWinsForSignIn = 5;
constexpr int kWinsForInvite = 6;
// Seconds between paying the coins and opening the page. The block panel stays up and the tile
// stays hidden for that long.
constexpr float kMoreGamesDelay = 0.8f;

bool AnySpiderRecordIsNewToday() {
  return std::ranges::any_of(statistics::SpiderRecords(statistics::Period::Today),
                             &GameStatisticsData::haveNewRecord);
}

}  // namespace

// Links each button to its handler through one table of member pointers, so a new button needs an
// entry here as well as a field in `View`.
void TopPanel::BindButtons() {
  const std::pair<Ref<Button>, void (TopPanel::*)()> handlers[] = {
      {m_view.m_buttonTrophy, &TopPanel::onClickTrophy},
      {m_view.m_buttonName, &TopPanel::onClickName},
      {m_view.m_buttonSetting, &TopPanel::onClickSetting},
      {m_view.m_buttonClose, &TopPanel::onClickClose},
      {m_view.m_buttonStarBox, &TopPanel::onClickStarBox},
      {m_view.m_buttonDailyTask, &TopPanel::onClickDailyTask},
      {m_view.m_buttonDailySign, &TopPanel::onClickDailySign},
      {m_view.m_buttonBag, &TopPanel::onClickBag},
      {m_view.m_buttonBagShop, &TopPanel::onClickBagShop},
      {m_view.m_buttonFBMessenger, &TopPanel::onClickFBMessenger},
      {m_view.m_buttonMoreGame, &TopPanel::onClickMoreGame},
      {m_view.m_buttonTest, &TopPanel::onClickTest},
      {m_view.m_buttonInGameBag, &TopPanel::onClickInGameBag},
      {m_view.m_buttonInGameStat, &TopPanel::onClickInGameStat},
  };
  for (const auto& [button, handler] : handlers) {
    // The flow decides whether the in-game bag or the bag shop button was built. The other one is
    // null and has to be skipped.
    if (button) button->onClick.Add(this, handler);
  }
  // The title and the menu each have a coin button, and both lead to the same handler.
  for (const auto& button : m_view.m_buttonCoinShop)
    button->onClick.Add(this, &TopPanel::onClickCoinShop);
}

void TopPanel::refreshButtons() {
  recvRefreshFBMessengerIcon();
  m_view.m_buttonTest->node().SetActive(WnJni::IsTestOn("TestButton"));
}

// The dot stays while a task is left: with 3 tasks and 2 finished it shows, and at 3 of 3 it goes.
void TopPanel::refreshDailyProcess() {
  auto& data = DataManager::S();
  m_view.m_imageDailyTaskRedHint->SetActive(data.GetDailyTaskCount() >
                                            data.GetFinishedDailyTaskCount());
  if (m_bInMenu) refreshButtons();
}

// Both bag dots show the same flag. The in-game one has its own null check because the newer flow
// builds a shop button in place of that bag.
void TopPanel::refreshBagRedHints() {
  if (!m_view.m_imageBagRedHint) return;
  const bool hasNew = DataManager::S().GetBagHasNew();
  m_view.m_imageBagRedHint->SetActive(hasNew);
  if (m_view.m_imageInGameBagRedHint) m_view.m_imageInGameBagRedHint->SetActive(hasNew);
}

void TopPanel::refreshShopRedHint() {
  if (m_view.m_imageShopRedHint)
    m_view.m_imageShopRedHint->SetActive(DataManager::S().GetShopHasNew());
}

void TopPanel::recvRefreshGameStatRedPoint() {
  m_view.m_imageGameStatRedPoint->SetActive(AnySpiderRecordIsNewToday());
}

// The tile needs sharing to be switched on, at least six wins, and no share yet today. Days are
// compared as text, so a share hides the tile until the date changes.
void TopPanel::recvRefreshFBMessengerIcon() {
  const auto& player = PlayerStorageMgr::S();
  m_view.m_buttonFBMessenger->node().SetActive(VoGameConfig::GetShareIsOpen() &&
                                               player.lastMessengerShareDay() !=
                                                   DateTime::Now().DateText() &&
                                               player.totalWinCount() >= kWinsForInvite);
}

// The video is asked for last, so the ad service is not called at all while the win count or the
// award multiple already rules the tile out.
void TopPanel::recvRefreshDailySignIcon() {
  m_view.m_buttonDailySign->node().SetActive(
      PlayerStorageMgr::S().totalWinCount() >= kWinsForSignIn &&
      TaskDailySign::S().GetDailyAwardMultiple() == 1 &&
      ADMgr::S().AskForAVideo(AdPosition::kDailySign, false));
}

// The coin hint is a child of this tile, so it is brought up to date only when the tile shows.
void TopPanel::recvUpdateMoreGameIconFinish() {
  const bool shown = DataManager::S().CanShowMoreGameIcon(false);
  m_view.m_buttonMoreGame->node().SetActive(shown);
  if (shown) recvRefreshMoreGameAddCoinHint();
}

void TopPanel::recvRefreshMoreGameAddCoinHint() {
  m_view.m_goMoreGameAddCoinHint->SetActive(!PlayerStorageMgr::S().todayOpenedMoreGame());
}

void TopPanel::onClickTrophy() {
  if (m_bInMenu) openers::Panel(eUIClassName::TrophyPanel);
}

void TopPanel::onClickName() {
  if (m_bInMenu) openers::Dialog(eUIClassName::NameDialog);
}

// The coin button in a panel's title comes here too, so `m_bInMenu` decides about taps there as
// well.
void TopPanel::onClickCoinShop() {
  if (m_bInMenu) openers::Dialog(eUIClassName::CoinShopDialog);
}

void TopPanel::onClickSetting() { openers::Panel(eUIClassName::SettingPanel); }

// Goes by the stars as stored at the moment of the tap, not by the bar, which may still be
// filling.
void TopPanel::onClickStarBox() {
  if (StarProgress::Now().IsFull()) {
    openers::Panel(eUIClassName::StarBoxRewardPanel);
  } else {
    openers::Dialog(eUIClassName::StarNotEnoughDialog);
  }
}

void TopPanel::onClickDailyTask() { UIMgr::current()->OpenUIDialog(eUIClassName::DailyTaskDialog); }

void TopPanel::onClickBag() { openers::Panel(eUIClassName::BagPanel, openers::ChooseBagPage); }

void TopPanel::onClickInGameBag() {
  openers::Dialog(eUIClassName::InGameBagDialog, openers::ChooseBagPage);
}

void TopPanel::onClickBagShop() {
  openers::Dialog(eUIClassName::InGameShopDialog, openers::ChooseShopPage);
}

void TopPanel::onClickDailySign() {
  SFXMgr::S().Basic(BasicSound::OpenDialog);
  // Hidden before the dialog opens, so that a second tap cannot open another.
  // `recvRefreshDailySignIcon` sets it again from its conditions.
  m_view.m_buttonDailySign->node().SetActive(false);
  DailySignDialog::Show(TaskDailySign::S().GetCurrentSignedDay(), [] {});
}

void TopPanel::onClickFBMessenger() {
  UIFBMessengerInviteDialog::Show(m_view.m_buttonFBMessenger->node(), false);
}

// Later looks on the same day go straight to the page. The first one pays, then waits behind the
// block panel before the page opens.
void TopPanel::onClickMoreGame() {
  auto& player = PlayerStorageMgr::S();
  if (player.todayOpenedMoreGame()) return openers::Panel(eUIClassName::MoreGamePanel);

  // The day's first look pays, and the coins get to fly before the page opens.
  DataManager::S().AddCoin(kMoreGamesCoins, true);
  // Set at once rather than when the page opens, so that the coins are paid once a day even if the
  // wait is cut short.
  player.set_todayOpenedMoreGame(true);
  m_view.m_buttonMoreGame->node().SetActive(false);
  UIMgr::current()->TriggerBlockPanel(true);
  // Undoes what the lines above set up: it lifts the block panel, opens the page and brings the
  // tile back. Each `TriggerBlockPanel(true)` here relies on this call to end it.
  const auto open = [this](int) {
    UIMgr::current()->TriggerBlockPanel(false);
    openers::Panel(eUIClassName::MoreGamePanel);
    m_view.m_buttonMoreGame->node().SetActive(true);
  };
  Halvo::Timer::S().Post2Scale(this, open, kMoreGamesDelay);
}

void TopPanel::onClickInGameStat() {
  openers::Statistics(true);
  // Opening the page counts as having seen the records. `recvRefreshGameStatRedPoint` works the
  // dot out afresh from today's records.
  m_view.m_imageGameStatRedPoint->SetActive(false);
}

void TopPanel::onClickTest() { openers::Dialog(eUIClassName::TestDialog); }

void TopPanel::onClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  UIMgr::current()->CloseLastOpenPanel();
}

}  // namespace patience
