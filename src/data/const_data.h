#pragma once

/// The enumerations and figures that several features share. Their numbers are stored, so they
/// never change.
namespace patience::ConstData {

inline constexpr int kWinAnimationCount = 40;

/// The odd suits are black, the even ones red.
enum class eCardSuit { None, Spade, Heart, Club, Diamond };

enum class eDailyTaskType { None, Challenge, Play, WatchVideo };

enum class eNewRecordType { None, BestHistoryScore, BestTodayScore, BestTodayMove, BestTodayTime };

/// The one-time guides to an offer.
enum class eForceGuides { ForcePlay, DailySignDoubleAD, ResultDoubleAD, InGameSpinFreeAD };

/// The first list of onboarding steps.
enum class eGuideStep {
  ResultDoneGuide,
  OpenShop,
  BuyOneCard,
  CloseShop,
  ClickPlay1st,
  OpenShopAgain,
  BuyOneAnimation,
  CloseShopAgain,
  ClickPlay2nd,
  OpenStarBox,
  OpenBag,
  ChooseDefaultBG,
  CloseBag,
  ClickPlay3rd,
  End,
};

/// The second list, in which a new player goes on after `ResultDoneGuide`.
enum class eNewGuideStepVersion {
  ClickPlay1st = 101,
  OpenStarBox,
  OpenBag,
  ChooseDefaultBG,
  CloseBag,
  ClickPlay2nd,
  OpenShop,
  BuyOneAnimation,
  CloseShop,
  ClickPlayOpenStartDialog,
  ClickStarDialogPlay,
  OpenShopAgain,
  BuyOneCard,
  CloseShopAgain,
  End,
};

}  // namespace patience::ConstData
