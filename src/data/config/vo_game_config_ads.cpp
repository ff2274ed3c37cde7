/*
 * Answers questions about single ads (on or off, opening level, delay, cool-down, fill policy) by
 * letting a remote setting take precedence over the row of a built-in table. Most getters start
 * with AdKey, which loads the tables on first use and builds the setting's name; they then read
 * m_adTables directly, so that order matters. Policies take two steps: a policy name is found
 * first, then the text or row stored under that name. Native themes stand apart and touch no
 * table.
 */
#include <algorithm>
#include <array>

#include "data/config/vo_game_config.h"
#include "engine/io/strings.h"
#include "services/bridge/wn_jni.h"

namespace patience {
namespace {

// Also the default handed to the remote lookup, so a remote -1 and no remote value look the same.
constexpr std::int64_t kNoFilter = -1;

constexpr std::array<std::string_view, 2> kNativeThemes{
    R"({"color":{"bg":1776411,"title":12500670,"content":9145227,"cta":1923343,)"
    R"("margin":12632256},"font":{"title":13,"content":9,"cta":15},"layout":{"cta":1,"sx":10,)"
    R"("sy":10,"margin":2,"header":0.1,"middle":0.68,"tails":0.22,"model":1}})",
    R"({"color":{"bg":16777215,"title":0,"content":9145227,"cta":0,"cta_bg":15264494,)"
    R"("margin":12632256},"font":{"title":11,"content":9,"cta":15},"layout":{"cta":1,"sx":5,)"
    R"("sy":5,"margin":2,"header":0.16,"middle":0.68,"tails":0.16,"model":0}})"};

// The pointer leads into the map itself, so it holds only until the row is erased or the table is
// replaced. Null for a missing key.
template <class Key, class Row>
const Row* FindRow(const std::map<Key, Row>& table, const Key& key) {
  const auto found = table.find(key);
  return found == table.end() ? nullptr : &found->second;
}

// The remote text of a key, else the table's, else "".
template <class Key>
std::string RemoteOrTable(const std::string& remoteKey, const std::map<Key, std::string>& table,
                          const Key& key) {
  const std::string* builtIn = FindRow(table, key);
  // Only nullopt falls back to the table; an empty remote text that comes back as a value wins
  // over it.
  return VoAppConfig::GetGameFunctionSettingString(remoteKey, std::nullopt)
      .value_or(builtIn ? *builtIn : "");
}

bool HasPlacement(AdFillType type) {
  using enum AdFillType;
  return type == RewardedVideo || type == Interstitial || type == BBanner || type == Native;
}

// The gates of videos and big banners look up the placement of every entry.
bool Suits(const AdTables::AdFillPolicy& policy, std::optional<AdFillType> position) {
  // Other kinds pass unchecked, and so does a missing position. A policy without cells passes too,
  // since all_of is true for an empty range.
  if (position != AdFillType::RewardedVideo && position != AdFillType::BBanner) return true;
  return std::ranges::all_of(policy.sortedAdPolicieCells, [](const auto& cell) {
    return std::ranges::all_of(cell.sortedAdTypes, HasPlacement);
  });
}

}  // namespace

const AdTables& VoGameConfig::Tables() {
  // An empty token table stands for "not loaded yet". Loading replaces all the tables at once, so
  // row pointers must be taken after this call.
  if (m_adTables.m_adTokensDic.empty()) m_adTables = AdTables::Load();
  return m_adTables;
}

std::optional<std::string> VoGameConfig::AdKey(std::string_view prefix, int nAdId) {
  const auto* token = FindRow(Tables().m_adTokensDic, nAdId);
  if (!token) return std::nullopt;
  // Prefix "st", short type "a" and name "b" give "st_a_b".
  return fmt::format("{}_{}_{}", prefix, token->adShortType, token->adName);
}

bool VoGameConfig::GetAdSwitchConfig(int nAdId) {
  // Must stay ahead of the row lookup, because AdKey is what loads the tables.
  const auto key = AdKey("is", nAdId);
  const auto* row = FindRow(m_adTables.m_adSwitchDic, nAdId);
  // An ad needs a row in the token, switch, level and delay tables. Without one of them it is off,
  // and the remote value is not even asked for.
  return key && row && m_adTables.m_adLevelDic.contains(nAdId) &&
         m_adTables.m_adDelayDic.contains(nAdId) && Bool(*key, row->isOn);
}

int VoGameConfig::GetAdOpenLevelConfig(int nAdId) {
  const auto key = AdKey("st", nAdId);
  const auto* row = FindRow(m_adTables.m_adLevelDic, nAdId);
  return key && row ? Int(*key, row->openLevel) : 0;
}

float VoGameConfig::GetAdDelay(int nAdId) {
  const auto key = AdKey("dt", nAdId);
  const auto* row = FindRow(m_adTables.m_adDelayDic, nAdId);
  return key && row ? Float(*key, row->delay) : 0;
}

int VoGameConfig::GetAdRequireNums(int nAdId) {
  const auto key = AdKey("rn", nAdId);
  const auto* row = FindRow(m_adTables.m_adRequireNumsDic, nAdId);
  // Unlike the level and the delay, a missing row does not end the matter: 1 becomes the default
  // and the remote value still counts.
  const int builtIn = row ? row->requireNums : 1;
  return key ? Int(*key, builtIn) : builtIn;
}

std::int64_t VoGameConfig::GetAdPlatformFilter(int nAdId) {
  const auto key = AdKey("pf", nAdId);
  const std::int64_t remote = key ? TruncateToInt64(Float(*key, kNoFilter)) : kNoFilter;
  const auto* row = FindRow(m_adTables.m_adPlatformFilterDic, nAdId);
  // Remote 3 with a row of 5 gives 3; remote -1 gives 5, or -1 without a row.
  return remote == kNoFilter && row ? row->platform : remote;
}

VoGameConfig::AdCoolDownPolicy VoGameConfig::GetAdCoolDownPolicy(int nAdId) {
  const auto key = AdKey("cd", nAdId);
  const std::string name = key ? RemoteOrTable(*key, m_adTables.m_adCoolDownDic, nAdId) : "";
  if (name.empty()) return {};
  const std::string text = String("ad_policy_cd_" + name, "");
  const auto* builtIn = FindRow(m_adTables.m_adCoolDownPolicyDic, name);
  // A remote text replaces the built-in policy whole. With neither, the parser receives the empty
  // text.
  return text.empty() && builtIn ? *builtIn : AdTables::ParseCoolDown(name, text);
}

// Tries up to four keys and takes the first name that is not empty: the ad's own name for the
// country, then for "ALL", then the common name for each. An ad's own "ALL" entry therefore beats
// a common entry for the player's country.
std::string VoGameConfig::FillPolicyName(const AdTables::AdToken& token) {
  const std::string country = WnJni::GetCountryCode();
  const auto lookUp = [&](std::string_view adName, const auto& table) {
    for (const std::string& region : {country, std::string("ALL")}) {
      const std::string key = GetFillPolicyS3Key(token.adShortType, adName, region);
      if (std::string name = RemoteOrTable(key, table, key); !name.empty()) return name;
    }
    return std::string();
  };
  const std::string own = lookUp(token.adName, m_adTables.m_adTokenPolicyStringDic);
  return own.empty() ? lookUp(AdTables::kCommonName, m_adTables.m_adBasicPolicyStringDic) : own;
}

std::optional<VoGameConfig::AdFillPolicy> VoGameConfig::GetAdFillPolicy(int nAdId) {
  const auto* token = FindRow(Tables().m_adTokensDic, nAdId);
  const std::string name = token ? FillPolicyName(*token) : "";
  // An unknown id ends here with an empty name, so `token` is not null below.
  if (name.empty()) return std::nullopt;

  std::optional<AdFillPolicy> policy;
  if (const std::string text = String("ad_policy_fill_" + name, ""); !text.empty()) {
    // Once there is a remote text, the built-in policy is not consulted, whatever the parsing
    // yields.
    policy = m_adTables.ParseFillPolicy(name, text);
  } else if (const auto* builtIn = FindRow(m_adTables.m_adFillPolicyDic, name)) {
    policy = *builtIn;
  }
  const auto* kind = FindRow(m_adTables.m_adTypeInfoShortTypeDic, token->adShortType);
  // A policy whose short type has no row in the type table is returned unchecked.
  if (policy && kind && !Suits(*policy, kind->FillType())) return std::nullopt;
  return policy;
}

std::optional<VoGameConfig::AdFillPolicy> VoGameConfig::ParseStrToAdFillPolicy(
    std::string_view policyStr) {
  // Goes through Tables() because this may be the first call that needs them.
  return Tables().ParseFillPolicy("", policyStr);
}

std::string VoGameConfig::GetFillPolicyS3Key(std::string_view adShortType, std::string_view adName,
                                             std::string_view countryCode) {
  return AdTables::FillKey(adShortType, adName, countryCode);
}

std::optional<std::string> VoGameConfig::GetNativeThemeById(int themeId) {
  // Ids count from 1: 1 and 2 are built in at indexes 0 and 1, while 3 asks for the setting
  // "native_theme3".
  if (themeId >= 1 && themeId <= std::ssize(kNativeThemes)) {
    return std::string(kNativeThemes[themeId - 1]);
  }
  std::string theme = String(fmt::format("native_theme{}", themeId), "");
  // A text of two characters or fewer, such as "{}", counts as no theme.
  if (theme.size() <= 2) return std::nullopt;
  return theme;
}

}  // namespace patience
