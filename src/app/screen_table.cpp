#include "app/screen_table.h"

#include "gameflow/aids/back_dialog.h"
#include "gameflow/aids/game_hint_area.h"
#include "gameflow/aids/magic_wand_dialog.h"
#include "gameflow/aids/pause_panel.h"
#include "gameflow/aids/pop_break_dialog.h"
#include "gameflow/aids/rule_dialogs.h"
#include "gameflow/bars/bottom_panel.h"
#include "gameflow/bars/top_panel.h"
#include "gameflow/effects/icon_fly_liner_ani.h"
#include "gameflow/effects/tokens_fly_behaviour.h"
#include "gameflow/win/best_score_dialog.h"
#include "gameflow/win/level_up_dialog.h"
#include "gameflow/win/result_dialog.h"
#include "gameflow/win/result_reward_dialog.h"
#include "gameflow/win/win_reward_dialog.h"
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
      {Id::BottomPanel, BuildBottomPanel},
      {Id::TopPanel, BuildTopPanel},
      {Id::GameHintPanel, BuildGameHintPanel},
      {Id::BackDialog, BuildBackDialog},
      {Id::PausePanel, BuildPausePanel},
      {Id::PopBreakDialog, BuildPopBreakDialog},
      {Id::MagicWandDialog, BuildMagicWandDialog},
      {Id::GameRuleDialog, BuildGameRuleDialog},
      {Id::ScoreRuleDialog, BuildScoreRuleDialog},
      {Id::BestScoreDialog, BuildBestScoreDialog},
      {Id::WinRewardDialog, BuildWinRewardDialog},
      {Id::LevelUpDialog, BuildLevelUpDialog},
      {Id::ResultDialog, BuildResultDialog},
      {Id::ResultRewardDialog, BuildResultRewardDialog},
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
  all.precoinsAnimation = BuildFlyingIcon;
  all.prefabTokenFlyAnimation = BuildTokensFly;
  all.prefabgrayPanel = BuildGrayPanel;
  return all;
}

}  // namespace patience
