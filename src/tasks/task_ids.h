#pragma once

#include <string_view>

namespace patience::Halvo {

/// Both the numbers and the names are part of stored keys. `Start` and `SpeedTest` have no task.
enum class eTaskID {
  Start,
  DailySign,
  RetainBonus,
  Rate,
  FBInvite,
  MagicWand,
  UpdateBonus,
  UpdateChecker,
  TaskIdlePush,
  TaskDailyChallenge,
  TaskNightPush,
  TaskNoonPush,
  CrossPromotion,
  LanguageSetting,
  SpeedTest,
  GuideSuit,
};

enum class eTaskType { Base, BasicTask };

/// A launch shows at most one prompt of a group.
enum class eTaskAppLaunchGroup {
  UnSet = 0,
  DailyBonus = 800,
  RetainBonus = 900,
  UpdateBonus = 1000,
  LanguageSetting = 1100,
};

/// The highest is shown first.
enum class eTaskAppLaunchPriority {
  DailyBonnus = 801,
  RetainBonus = 901,
  UpdateBonus = 1001,
  LanguageSetting = 1101,
};

/// The enumerator's name.
std::string_view NameOf(eTaskID id);

}  // namespace patience::Halvo
