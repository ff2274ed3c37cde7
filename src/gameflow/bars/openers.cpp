/*
 * Opens dialogs and panels with their sound, and offers callbacks that set the first page of the
 * shop or the bag from the guide's stored step.
 */
#include "gameflow/bars/openers.h"

#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "gameflow/game_mgr.h"
#include "gameflow/statistics/daily_statistics_dialog.h"
#include "rewards/shop/bag_panel.h"
#include "rewards/shop/shop_panel.h"
#include "shell/sfx_mgr.h"

namespace patience::openers {
namespace {

using ConstData::eGuideStep;
using ConstData::eNewGuideStepVersion;

// The stored step is a plain number that may come from either list, so it is compared with one
// step of each.
bool GuideIsAt(eGuideStep ofFirstList, eNewGuideStepVersion ofSecondList) {
  const int step = PlayerStorageMgr::S().guideStep();
  return step == static_cast<int>(ofFirstList) || step == static_cast<int>(ofSecondList);
}

}  // namespace

void Dialog(eUIClassName id, const UIMgr::OnOpen& onOpen) {
  SFXMgr::S().Basic(BasicSound::OpenDialog);
  UIMgr::current()->OpenUIDialog(id, onOpen);
}

void Panel(eUIClassName id, const UIMgr::OnOpen& onOpen) {
  SFXMgr::S().Basic(BasicSound::OpenDialog);
  UIMgr::current()->OpenUIPanel(id, onOpen);
}

void Statistics(bool inGame) {
  // Only these two kinds have a dialog; for another kind nothing opens.
  const eGameType type = GameMgr::S().GameType();
  if (type == eGameType::Spider) {
    Dialog(eUIClassName::DailyStatisticsDialog,
           [inGame](Node& dialog) { dialog.Require<DailyStatisticsDialog>().bInGame = inGame; });
  } else if (type == eGameType::Solitaire) {
    Dialog(eUIClassName::SolitaireDailyStatisticsDialog);
  }
}

void ChooseShopPage(Node& shop) {
  // Either step leads to the win animations; at any other, the card faces come first.
  const bool toAnimations = GuideIsAt(eGuideStep::OpenShopAgain, eNewGuideStepVersion::OpenShop);
  shop.Require<ShopPanel>().m_nCurrentPageIndex =
      toAnimations ? ShopPanel::kWinAnimations : ShopPanel::kCardFaces;
}

void ChooseBagPage(Node& bag) {
  // Until then the bag's page is left as it is.
  if (!GuideIsAt(eGuideStep::End, eNewGuideStepVersion::End)) return;
  bag.Require<BagPanel>().SetForceOpenPageIndex(DataManager::S().LastOpenBagPage);
}

}  // namespace patience::openers
