/*
 * Pairs the screen ids with the functions that build them, so that a screen can be opened by
 * someone who knows only its id. The game scene calls the one function here while it creates
 * `UIMgr` and passes the result straight to that component. The table holds function names, not
 * calls, so assembling it creates no screen, and what a builder requires matters only once it is
 * run. Beside the screens there are four single builders and a short list keyed by a second
 * enumeration. Besides its builder, a new screen needs its id, its include and its pair here.
 */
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
#include "gameflow/guide/guide_dialog.h"
#include "gameflow/start/start_dialog.h"
#include "gameflow/start/start_game_mode_dialog.h"
#include "gameflow/start/start_intro_dialog.h"
#include "gameflow/start/start_solitaire_mode_dialog.h"
#include "gameflow/statistics/daily_statistics_dialog.h"
#include "gameflow/statistics/histroy_statistics_dialog.h"
#include "gameflow/statistics/solitaire_daily_statistics_dialog.h"
#include "gameflow/win/best_score_dialog.h"
#include "gameflow/win/level_up_dialog.h"
#include "gameflow/win/result/result_dialog.h"
#include "gameflow/win/result/result_reward_dialog.h"
#include "gameflow/win/win_reward_dialog.h"
#include "rewards/challenge/daily_challenge_date_dialog.h"
#include "rewards/challenge/daily_challenge_panel.h"
#include "rewards/challenge/daily_challenge_succeed_dialog.h"
#include "rewards/challenge/medals/medal_bar.h"
#include "rewards/challenge/medals/medal_room_dialog.h"
#include "rewards/challenge/trophies/trophy_panel.h"
#include "rewards/daily_tasks/daily_task_dialog.h"
#include "rewards/daily_tasks/daily_task_reward_dialog.h"
#include "rewards/offers/coin_shop_dialog.h"
#include "rewards/offers/flip_card/ui_flip_card_dialog.h"
#include "rewards/offers/fly_box/ui_fly_box_reward_dialog.h"
#include "rewards/offers/retain_bonus/retain_bonus_chest_dialog.h"
#include "rewards/shop/bag_panel.h"
#include "rewards/shop/reveal/shop_card_face_new_comming_panel.h"
#include "rewards/shop/shop_panel.h"
#include "rewards/sign_in/daily_sign_dialog.h"
#include "rewards/star_box/star_box_claiming_dialog.h"
#include "rewards/star_box/star_box_reward_dialog.h"
#include "rewards/star_box/star_box_reward_panel.h"
#include "rewards/star_box/star_fly_to_box_dialog.h"
#include "rewards/star_box/star_not_enough_dialog.h"
#include "rewards/wheel/lucky_spin_panel.h"
#include "services/ads/ad_break/ad_break_dialog.h"
#include "services/ads/ad_break/ad_break_panel.h"
#include "shell/screens/block_panel.h"
#include "spider/replay/win_recording.h"
#include "spider/spider_table.h"
#include "tasks/developer/test_dialog.h"
#include "tasks/dialogs/common_dialog.h"
#include "tasks/dialogs/new_update_dialog.h"
#include "tasks/dialogs/rate_dialog.h"
#include "tasks/dialogs/text_dialog.h"
#include "tasks/dialogs/update_bonus_dialog.h"
#include "tasks/prompts/guide_suit_dialog.h"
#include "tasks/settings/commit_option_dialog.h"
#include "tasks/settings/in_game_setting_dialog.h"
#include "tasks/settings/language/languages_dialog.h"
#include "tasks/settings/name_dialog.h"
#include "tasks/settings/setting_panel.h"
#include "tasks/sharing/cross_promotion_dialog.h"
#include "tasks/sharing/more_game_cell.h"
#include "tasks/sharing/more_game_panel.h"
#include "tasks/sharing/ui_fb_messenger_invite_dialog.h"

namespace patience {

// Makes a fresh table at each call and returns it by value, so no state is shared between callers.
// There is no branch on the game flow: the same pairs come back whichever flow is in force. A
// screen that differs between flows must therefore make that choice inside its builder, when it is
// opened, and not here, where the answer would be frozen for as long as the table is kept.
ScreenTemplates AllScreenTemplates() {
  using Id = eUIClassName;
  // Starts from the defaults and is then filled field by field, so a field not assigned below
  // keeps its initial value.
  ScreenTemplates all;
  // Ids and builders are matched by hand. The compiler checks only that each builder has a fitting
  // type, so a pair with the wrong builder still compiles and opens the wrong screen. Each id
  // stands here once; keep it so when adding one. Names are not a sure guide:
  // `DailyChallengeSuccessDialog` goes with `BuildDailyChallengeSucceedDialog`, and
  // `MedalRoomDailog` with `BuildMedalRoomDialog`. The builders of `SpiderGamePanel` and
  // `WinRecordingDialog` live in the namespace `Spider` and need its prefix.
  all.screens = {
      {Id::BlockPanel, BuildBlockPanel},
      {Id::BottomPanel, BuildBottomPanel},
      {Id::TopPanel, BuildTopPanel},
      {Id::GameHintPanel, BuildGameHintPanel},
      {Id::BackDialog, BuildBackDialog},
      {Id::PausePanel, BuildPausePanel},
      {Id::PauseIOSPanel, BuildPauseIOSPanel},
      {Id::PopBreakDialog, BuildPopBreakDialog},
      {Id::MagicWandDialog, BuildMagicWandDialog},
      {Id::GameRuleDialog, BuildGameRuleDialog},
      {Id::ScoreRuleDialog, BuildScoreRuleDialog},
      {Id::StartGameModeDialog, BuildStartGameModeDialog},
      {Id::StartDialog, BuildStartDialog},
      {Id::StartIntroDialog, BuildStartIntroDialog},
      {Id::StartSolitaireModeDialog, BuildStartSolitaireModeDialog},
      {Id::DailyStatisticsDialog, BuildDailyStatisticsDialog},
      {Id::SolitaireDailyStatisticsDialog, BuildSolitaireDailyStatisticsDialog},
      {Id::HistroyStatisticsDialog, BuildHistroyStatisticsDialog},
      {Id::GuideDialog, BuildGuideDialog},
      {Id::BestScoreDialog, BuildBestScoreDialog},
      {Id::WinRewardDialog, BuildWinRewardDialog},
      {Id::LevelUpDialog, BuildLevelUpDialog},
      {Id::ResultDialog, BuildResultDialog},
      {Id::ResultRewardDialog, BuildResultRewardDialog},
      {Id::SpiderGamePanel, Spider::BuildSpiderGamePanel},
      {Id::WinRecordingDialog, Spider::BuildWinRecordingDialog},
      {Id::DailyChallengePanel, BuildDailyChallengePanel},
      {Id::DailyChallengeSuccessDialog, BuildDailyChallengeSucceedDialog},
      {Id::DailyChallengeDateDialog, BuildDailyChallengeDateDialog},
      {Id::MedalRoomDailog, BuildMedalRoomDialog},
      {Id::TrophyPanel, BuildTrophyPanel},
      {Id::DailySignDialog, BuildDailySignDialog},
      {Id::DailyTaskDialog, BuildDailyTaskDialog},
      {Id::DailyTaskRewardDialog, BuildDailyTaskRewardDialog},
      {Id::BagPanel, BuildBagPanel},
      {Id::InGameBagDialog, BuildInGameBagDialog},
      {Id::ShopPanel, BuildShopPanel},
      {Id::InGameShopDialog, BuildInGameShopDialog},
      {Id::CardFaceNewCardCommingDialog, BuildCardFaceNewCardCommingDialog},
      {Id::StarBoxRewardDialog, BuildStarBoxRewardDialog},
      {Id::StarBoxRewardPanel, BuildStarBoxRewardPanel},
      {Id::StarBoxClaimingDialog, BuildStarBoxClaimingDialog},
      {Id::StarFlyToBoxDialog, BuildStarFlyToBoxDialog},
      {Id::StarNotEnoughDialog, BuildStarNotEnoughDialog},
      {Id::LuckySpinPanel, BuildLuckySpinPanel},
      {Id::InGameSpinDialog, BuildInGameSpinDialog},
      {Id::RetainLuckySpinDialog, BuildRetainLuckySpinDialog},
      {Id::RetainChestDialog, BuildRetainChestDialog},
      {Id::FlipCardDialog, BuildFlipCardDialog},
      {Id::CoinShopDialog, BuildCoinShopDialog},
      {Id::FlyBoxRewardDialog, BuildFlyBoxRewardDialog},
      {Id::AdBreakDialog, BuildAdBreakDialog},
      {Id::ADBreakPanel, BuildADBreakPanel},
      {Id::CommonDialog, BuildCommonDialog},
      {Id::TextDialog, BuildTextDialog},
      {Id::RateDialog, BuildRateDialog},
      {Id::NewUpdateDialog, BuildNewUpdateDialog},
      {Id::UpdateBonusDialog, BuildUpdateBonusDialog},
      {Id::GuideSuitDialog, BuildGuideSuitDialog},
      {Id::SettingPanel, BuildSettingPanel},
      {Id::InGameSettingDialog, BuildInGameSettingDialog},
      {Id::CommitOptionDialog, BuildCommitOptionDialog},
      {Id::NameDialog, BuildNameDialog},
      {Id::LanguagesDialog, BuildLanguagesDialog},
      {Id::FBMessengerInviteDialog, BuildFBMessengerInviteDialog},
      {Id::CrossPromotionDialog, BuildCrossPromotionDialog},
      {Id::MoreGamePanel, BuildMoreGamePanel},
      {Id::TestDialog, BuildTestDialog},
  };
  // Keyed by `eUICommonClassName` instead of `eUIClassName`, so this entry cannot move into the
  // list above. The outer braces are the list and the inner ones its single pair; a further cell
  // goes beside that pair.
  all.common = {{Halvo::eUICommonClassName::MoreGameCell, BuildMoreGameCell}};
  // This and the next three fields hold one builder each and have no id, so they are reached by
  // field name alone. As with the screens, the function is stored and not run.
  all.precoinsAnimation = BuildFlyingIcon;
  all.prefabTokenFlyAnimation = BuildTokensFly;
  all.prefabgrayPanel = BuildGrayPanel;
  // Field and builder carry different names here: the medal bar fills this field, while
  // `BuildTrophyPanel` belongs to the screen id `TrophyPanel` above.
  all.prefabTrophxBar = BuildMedalBar;
  return all;
}

}  // namespace patience
