#pragma once

#include <string>

// The vocabulary of the event bus. A comment gives a message's values, where it has any.

namespace patience::Halvo {

/// Screens, bars and shop.
enum class eUICommonMessage {
  BEGIN = 1000,
  OpenPanel = 1001,
  ClosePanel = 1002,      // eUIClassName
  EnterPanelOver = 1003,  // eUIClassName
  ExitPanelOver = 1004,
  ChangeStatus = 1005,       // int stars; or 0, true: the menu overlay opens; or nothing: it closes
  PlayAddCoinAction = 1006,  // int coins, optionally Vec2 (world) from
  RefreshCoins = 1007,
  RefreshName = 1008,
  RefreshStarCount = 1009,  // bool grew
  RefreshDailyProcess = 1010,
  OpenGift = 1011,
  CloseGift = 1012,
  ClickShopBackgroundItem = 1013,  // int index
  ClickShopCardBackItem = 1014,    // int index
  RefreshBagNew = 1015,
  ClickShopCardFaceItem = 1016,  // int index
  BuyShopCardFaceItem = 1017,
  ClickShopWinAnimationItem = 1018,  // int index
  BuyShopWinAnimationItem = 1019,    // int index
  RefreshWatchVideoCD = 1020,
  FlyBoxDidClaimReward = 1021,
  RefreshFBMessengerIcon = 1022,
  GuideStepChanged = 1023,
  OnClosePanelStart = 1024,  // eUIClassName
  PlayAddItemAction = 1025,  // ShopItem*, Vec2 (world) from
  RefreshDailySignIcon = 1026,
  ReactiveInGameSpin = 1027,
  UpdateMoreGameIconFinish = 1028,
  RefreshMoreGameAddCoinHint = 1029,
  InGameSpinButtonWillAppear = 1030,
  InGameSpinButtonWillDisappear = 1031,
  RefreshSettingHint = 1032,
  END = 1033,
};

/// The running game.
enum class eGameMessage {
  BEGIN = 1034,
  ShowChallengeDate = 1035,
  Move = 1036,         // int moves
  ChangeScore = 1037,  // int score
  RefreshTime = 1038,  // int seconds
  ProcessBestScoreOver = 1039,
  ProcessDailyChallengeOver = 1040,
  ProcessAddExpOver = 1041,
  ProcessDailyTaskOver = 1042,
  ClickShowHint = 1043,
  ClickUndo = 1044,
  PressUndo = 1045,  // bool held
  RefreshSettings = 1046,
  UseMagicWand = 1047,  // bool taken
  ClickAutoWin = 1048,
  RefreshRewardBox = 1049,
  RestartGame = 1050,
  TriggerMoveHint = 1051,    // bool shown, and with true the std::string
  TriggerLoseHint = 1052,    // bool shown
  TriggerFinishHint = 1053,  // bool shown
  RefreshGameStatRedPoint = 1054,
  TriggerAutoHint = 1055,  // bool shown
  SkipDealAd = 1056,
  TriggerGameUpdate = 1057,  // bool running
  END = 1058,
};

/// Changes of settings and of the collection.
enum class ePropertyMessage {
  BEGIN = 1059,
  ChangeTheme = 1060,
  ChangeLeftOrRightHand = 1061,
  ChangeCardSize = 1062,
  ChangeAnimationSpeed = 1063,
  ChangeCardFace = 1064,
  ChangeCardBack = 1065,
  ChangeWinAnimation = 1066,
  TriggerSoundByPause = 1067,
  RefreshSignList = 1068,
  END = 1069,
};

/// The name of a message, or the number of a key that is none.
std::string MessageName(int key);

}  // namespace patience::Halvo
