/*
 * Reads the bundled ad tables into maps and parses the short texts that describe cool-downs and
 * fill policies. Loading goes through the ad types first, because the policy parser looks up each
 * type code there. Most maps are keyed by ad id, while policies are keyed by name or by a composed
 * fill key. Fill texts of the basic and token tables are kept unparsed; those of the policy table
 * are parsed at once, and a malformed one is left out.
 */
#include "data/config/ad_tables.h"

#include "data/storage/json_helper.h"
#include "data/storage/json_table.h"
#include "engine/io/strings.h"

namespace patience {
namespace {

// The column that holds a row's value.
constexpr std::string_view kValue = "AdAndroidConfig";

// Names must match the `AdEnumName` column exactly, including case; a type added to the
// enumeration needs a line here before a policy can use it.
constexpr std::pair<std::string_view, AdFillType> kTypeNames[] = {
    {"CoolDownTime", AdFillType::CoolDownTime},
    {"None", AdFillType::None},
    {"Banner", AdFillType::Banner},
    {"Interstitial", AdFillType::Interstitial},
    {"RewardedVideo", AdFillType::RewardedVideo},
    {"BBanner", AdFillType::BBanner},
    {"Native", AdFillType::Native},
    {"CrossPromotion", AdFillType::CrossPromotion},
    {"Splash", AdFillType::Splash},
};

int IdOf(const JsonData& row) { return JsonHelper::GetInt(row, "AdId"); }
std::string Text(const JsonData& row, std::string_view column) {
  return JsonHelper::GetString(row, column);
}

}  // namespace

std::optional<AdFillType> AdTables::AdTypeInfo::FillType() const {
  for (const auto& [name, type] : kTypeNames) {
    if (name == adEnumName) return type;
  }
  return std::nullopt;
}

// The order matters: `LoadPolicies` uses both ad type maps, and with those empty it would drop
// each token fill and each policy that names a type.
AdTables AdTables::Load() {
  AdTables tables;
  tables.LoadPositions();
  tables.LoadPolicies();
  return tables;
}

void AdTables::LoadPositions() {
  ReadBundledTable("AdType", [&](const JsonData& row) {
    const AdTypeInfo info{Text(row, "AdType"), Text(row, "AdShortType"), Text(row, "Ad2CTtype"),
                          Text(row, "AdEnumName")};
    // One row is filed under both of its codes: the short type serves the fill keys, the other the
    // policy texts. A later row with the same code replaces the earlier one.
    m_adTypeInfoShortTypeDic[info.adShortType] = m_adTypeInfo2CTypeDic[info.ad2CType] = info;
  });
  ReadBundledTable("AdTokens", [&](const JsonData& row) {
    m_adTokensDic[IdOf(row)] = {IdOf(row), Text(row, "AdShortType"), Text(row, "AdName")};
  });
  ReadBundledTable("AdS3Switch", [&](const JsonData& row) {
    m_adSwitchDic[IdOf(row)] = {IdOf(row), JsonHelper::GetBool(row, kValue)};
  });
  ReadBundledTable("AdS3OpenLevel", [&](const JsonData& row) {
    m_adLevelDic[IdOf(row)] = {IdOf(row), JsonHelper::GetInt(row, kValue)};
  });
  ReadBundledTable("AdS3Delay", [&](const JsonData& row) {
    m_adDelayDic[IdOf(row)] = {IdOf(row), JsonHelper::GetFloat(row, kValue)};
  });
  ReadBundledTable("AdS3RequireNums", [&](const JsonData& row) {
    m_adRequireNumsDic[IdOf(row)] = {IdOf(row), JsonHelper::GetInt(row, kValue)};
  });
}

void AdTables::LoadPolicies() {
  ReadBundledTable("AdS3CoolDownPolicy", [&](const JsonData& row) {
    m_adCoolDownPolicyDic[Text(row, "Name")] = ParseCoolDown(Text(row, "Name"), Text(row, kValue));
  });
  ReadBundledTable("AdS3CoolDown",
                   [&](const JsonData& row) { m_adCoolDownDic[IdOf(row)] = Text(row, kValue); });
  ReadBundledTable("AdS3FillPolicy", [&](const JsonData& row) {
    if (const auto policy = ParseFillPolicy(Text(row, "Name"), Text(row, kValue))) {
      m_adFillPolicyDic[policy->policyName] = *policy;
    }
  });
  ReadBundledTable("AdS3BaseFill", [&](const JsonData& row) {
    // The common name stands where a token row has its ad name, so a basic key reads like
    // "fill_X_common_US" for type X.
    const std::string key = FillKey(Text(row, "AdShortType"), kCommonName, Text(row, "Country"));
    m_adBasicPolicyStringDic[key] = Text(row, kValue);
  });
  ReadBundledTable("AdS3TokensFill", [&](const JsonData& row) {
    const std::string type = Text(row, "AdShortType");
    // Rows whose short type is not in the type table are skipped.
    if (!m_adTypeInfoShortTypeDic.contains(type)) return;
    m_adTokenPolicyStringDic[FillKey(type, Text(row, "AdName"), Text(row, "Country"))] =
        Text(row, kValue);
  });
  ReadBundledTable("AdS3PlatformFilter", [&](const JsonData& row) {
    m_adPlatformFilterDic[IdOf(row)] = {IdOf(row), JsonHelper::GetLong(row, kValue)};
  });
}

std::string AdTables::FillKey(std::string_view adShortType, std::string_view adName,
                              std::string_view countryCode) {
  return fmt::format("fill_{}_{}_{}", adShortType, adName, countryCode);
}

AdTables::AdCoolDownPolicy AdTables::ParseCoolDown(std::string name, std::string_view text) {
  using Type = AdCoolDownPolicy::Type;
  // "1:60" gives `Times` with 60 seconds, and "2:3" gives `Deals` with 3 games. Anything but two
  // whole numbers keeps the name with the type `None`.
  const auto numbers = ParseInts(text, ':');
  if (!numbers || numbers->size() != 2) return {.cdName = std::move(name)};
  return {std::move(name), Type{numbers->front()}, static_cast<float>(numbers->back())};
}

std::optional<AdTables::AdFillPolicy> AdTables::ParseFillPolicy(std::string name,
                                                                std::string_view text) const {
  const auto pieces = Split(text, '-');
  // Cells and intervals alternate and a cell stands at both ends, so the number of pieces is odd:
  // "[V:1]-5-[V:4]" has three.
  if (text.empty() || pieces.size() % 2 == 0) return std::nullopt;

  AdFillPolicy policy{.policyName = std::move(name)};
  for (std::size_t i = 0; i < pieces.size(); i += 2) {
    const auto cell = ParseCell(pieces[i]);
    if (!cell) return std::nullopt;
    policy.sortedAdPolicieCells.push_back(*cell);
    // The first cell has no interval before it. Each later one reads the piece to its left, so n
    // cells leave n - 1 intervals.
    if (i == 0) continue;
    const auto interval = ParseInt(pieces[i - 1]);
    if (!interval) return std::nullopt;
    policy.policyIntervals.push_back(*interval);
  }
  return policy;
}

std::optional<AdTables::AdFillPolicyCell> AdTables::ParseCell(std::string_view text) const {
  // Only the opening bracket is checked; the last character goes with it. "[]" becomes empty and
  // yields a valid cell without ads.
  if (text.size() >= 2 && text.front() == '[') text = text.substr(1, text.size() - 2);
  AdFillPolicyCell cell;
  if (text.empty()) return cell;

  for (const std::string& entry : Split(text, ',')) {
    const auto parts = Split(entry, ':');
    const auto info = m_adTypeInfo2CTypeDic.find(parts[0]);
    if (parts.size() < 2 || info == m_adTypeInfo2CTypeDic.end()) return std::nullopt;
    const auto type = info->second.FillType();
    const auto grade = ParseInt(parts[1]);
    // An entry is "type:grade" or "type:grade:count", and a missing count means 1. With known
    // types, "V:1,I:2:3" gives grades 1 and 2 and counts 1 and 3.
    const auto count = parts.size() > 2 ? ParseInt(parts[2]) : 1;
    // One unreadable entry rejects the cell, and with it the whole policy, so a policy is never
    // applied in part.
    if (!type || !grade || !count) return std::nullopt;
    cell.sortedAdTypes.push_back(*type);
    cell.sortedAdGrades.push_back(AdFillGrade{*grade});
    // A type listed twice stays twice in the two lists, in step with its grades, but its last
    // count wins here.
    cell.adRequireNums[*type] = *count;
  }
  return cell;
}

}  // namespace patience
