#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/ads/ad_fill.h"

namespace patience {

/// The built-in ad policy: the twelve tables of the bundle "datas", and the text forms of their
/// cool-down and fill policies. `VoGameConfig` lays the remote values over them.
struct AdTables {
  struct AdToken {
    int adId = 0;
    std::string adShortType;
    std::string adName;
  };
  struct AdSwitch {
    int adId = 0;
    bool isOn = false;
  };
  struct AdOpenLevel {
    int adId = 0;
    int openLevel = 0;
  };
  struct AdDelay {
    int adId = 0;
    float delay = 0;
  };
  struct AdRequireNums {
    int adId = 0;
    int requireNums = 0;
  };
  struct AdPlatformFilter {
    int adId = 0;
    std::int64_t platform = 0;
  };
  struct AdTypeInfo {
    std::string adType;
    std::string adShortType;
    std::string ad2CType;    // its code in a fill policy
    std::string adEnumName;  // the name of an `AdFillType`

    std::optional<AdFillType> FillType() const;
  };
  /// Positions with the same `cdName` share one cool-down.
  struct AdCoolDownPolicy {
    enum class Type { None, Times, Deals };

    std::string cdName;
    Type cdType = Type::None;
    float cdValue = 0;  // seconds or games since the last show
  };
  /// The ads to try, in order, and how many of each type must be cached.
  struct AdFillPolicyCell {
    std::string adShortType;
    std::string countryCode;
    std::vector<AdFillType> sortedAdTypes;
    std::vector<AdFillGrade> sortedAdGrades;
    std::map<AdFillType, int> adRequireNums;
  };
  /// An interval is the number of games without a fill after which the next cell takes over.
  struct AdFillPolicy {
    std::string policyName;
    std::vector<AdFillPolicyCell> sortedAdPolicieCells;
    std::vector<int> policyIntervals;
  };

  /// The name under which a kind of ad has its fill policy for all positions.
  static constexpr std::string_view kCommonName = "common";

  /// A missing table stays empty.
  static AdTables Load();
  static std::string FillKey(std::string_view adShortType, std::string_view adName,
                             std::string_view countryCode);
  /// From "type:value"; any other text is no cool-down.
  static AdCoolDownPolicy ParseCoolDown(std::string name, std::string_view text);
  /// From cells and intervals in turn, such as "[V:1,I:2:3]-5-[V:4]"; nothing for any other text.
  std::optional<AdFillPolicy> ParseFillPolicy(std::string name, std::string_view text) const;

  std::map<int, AdToken> m_adTokensDic;
  std::map<int, AdSwitch> m_adSwitchDic;
  std::map<int, AdOpenLevel> m_adLevelDic;
  std::map<int, AdDelay> m_adDelayDic;
  std::map<int, AdRequireNums> m_adRequireNumsDic;
  std::map<std::string, AdCoolDownPolicy> m_adCoolDownPolicyDic;
  std::map<int, std::string> m_adCoolDownDic;
  std::map<std::string, AdFillPolicy> m_adFillPolicyDic;
  std::map<std::string, std::string> m_adBasicPolicyStringDic;
  std::map<std::string, std::string> m_adTokenPolicyStringDic;
  std::map<std::string, AdTypeInfo> m_adTypeInfoShortTypeDic;
  std::map<std::string, AdTypeInfo> m_adTypeInfo2CTypeDic;
  std::map<int, AdPlatformFilter> m_adPlatformFilterDic;

 private:
  void LoadPositions();
  void LoadPolicies();
  std::optional<AdFillPolicyCell> ParseCell(std::string_view text) const;
};

}  // namespace patience
