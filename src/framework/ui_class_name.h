/*
 * Gives screens and shared templates fixed numbers. `UIMgr` opens and closes screens by them, for
 * example `DailyChallengePanel` through `OpenUIPanel` and `BackDialog` through `CloseUIDialog`.
 */
#pragma once

#include <string_view>

namespace patience::Halvo {

/// The ids of all screens.
enum class eUIClassName {
  // A bound, like `END`, and not a screen; the first screen has 1.
  BEGIN = 0,
  BlockPanel = 1,
  BottomPanel = 2,
  TopPanel = 3,
  SpiderGamePanel = 4,
  GameHintPanel = 5,
  DailyTaskDialog = 6,
  DailyTaskRewardDialog = 7,
  NameDialog = 8,
  SettingPanel = 9,
  BackDialog = 10,
  DailySignDialog = 11,
  RateDialog = 12,
  BestScoreDialog = 13,
  PausePanel = 14,
  PauseIOSPanel = 15,
  LevelUpDialog = 16,
  CommonDialog = 17,
  DailyChallengePanel = 18,
  DailyChallengeSuccessDialog = 19,
  DailyChallengeDateDialog = 20,
  MedalRoomDailog = 21,
  TrophyPanel = 22,
  BagPanel = 23,
  ShopPanel = 24,
  StarFlyToBoxDialog = 25,
  StarNotEnoughDialog = 26,
  StarBoxRewardPanel = 27,
  ResultDialog = 28,
  ResultRewardDialog = 29,
  GuideDialog = 30,
  CoinShopDialog = 31,
  GameRuleDialog = 32,
  ScoreRuleDialog = 33,
  LuckySpinPanel = 34,
  FlyBoxRewardDialog = 35,
  FBMessengerInviteDialog = 36,
  InGameSettingDialog = 37,
  InGameBagDialog = 38,
  MagicWandDialog = 39,
  CardFaceNewCardCommingDialog = 40,
  StartDialog = 41,
  StartIntroDialog = 42,
  RetainLuckySpinDialog = 43,
  RetainChestDialog = 44,
  HistroyStatisticsDialog = 45,
  DailyStatisticsDialog = 46,
  SolitaireDailyStatisticsDialog = 47,
  NewUpdateDialog = 48,
  UpdateBonusDialog = 49,
  InGameSpinDialog = 50,
  StarBoxClaimingDialog = 51,
  TestDialog = 52,
  WinRecordingDialog = 53,
  AdBreakDialog = 54,
  // 55 belongs to no enumerator, so code that counts from `BEGIN` to `END` must expect a number
  // without a name.
  CommitOptionDialog = 56,
  CrossPromotionDialog = 57,
  StartSolitaireModeDialog = 58,
  LanguagesDialog = 59,
  PopBreakDialog = 60,
  MoreGamePanel = 61,
  FlipCardDialog = 62,
  ADBreakPanel = 63,
  TextDialog = 64,
  TutorialDoneDialog = 65,
  StartGameModeDialog = 66,
  // A different screen from `StarBoxRewardPanel`, which is 27.
  StarBoxRewardDialog = 67,
  WinRewardDialog = 68,
  InGameShopDialog = 69,
  GuideSuitDialog = 70,
  // A screen added as 71 would push this to 72, the number of `eUICommonClassName::Start`, so the
  // shared ids would have to move as well for the two ranges to stay apart.
  END = 71,
};

/// The ids of templates that several screens share.
enum class eUICommonClassName { Start = 72, MoreGameCell = 73, END = 74 };

/// The enumerator's name; empty for a number that is no id.
std::string_view NameOf(eUIClassName id);

}  // namespace patience::Halvo
