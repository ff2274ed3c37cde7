#include "app/screen_table.h"

#include "rewards/shop/bag_panel.h"
#include "rewards/shop/reveal/shop_card_face_new_comming_panel.h"
#include "rewards/shop/shop_panel.h"
#include "services/ads/ad_break_dialog.h"
#include "services/ads/ad_break_panel.h"
#include "shell/screens/block_panel.h"
#include "spider/replay/win_recording.h"
#include "spider/spider_table.h"

namespace patience {

ScreenTemplates AllScreenTemplates() {
  using Id = eUIClassName;
  ScreenTemplates all;
  all.screens = {
      {Id::BlockPanel, BuildBlockPanel},
      {Id::SpiderGamePanel, Spider::BuildSpiderGamePanel},
      {Id::WinRecordingDialog, Spider::BuildWinRecordingDialog},
      {Id::BagPanel, BuildBagPanel},
      {Id::InGameBagDialog, BuildInGameBagDialog},
      {Id::ShopPanel, BuildShopPanel},
      {Id::InGameShopDialog, BuildInGameShopDialog},
      {Id::CardFaceNewCardCommingDialog, BuildCardFaceNewCardCommingDialog},
      {Id::AdBreakDialog, BuildAdBreakDialog},
      {Id::ADBreakPanel, BuildADBreakPanel},
  };
  all.prefabgrayPanel = BuildGrayPanel;
  return all;
}

}  // namespace patience
