/*
 * Turns remote setting texts into the values the game uses, and falls back to built-in texts where
 * a remote one is missing or unusable. The A/B group is the one value stored here, in the
 * preferences; the others are worked out again at each call. Several answers depend on the group
 * through the analytics class, which has to be started before they are asked. The instance matters
 * here only for `OnCreate`, which loads the guide deals and steps.
 */
#include "data/config/vo_game_config.h"

#include <algorithm>

#include "data/storage/vo_resources_loader.h"
#include "data/vo_const.h"
#include "engine/services.h"
#include "framework/log.h"
#include "services/analytics/sdk_adjust.h"
#include "services/analytics/ts_sta.h"
#include "services/bridge/wn_jni.h"
#include "shell/utils.h"
#include "solitaire/tutorial/guide_parser.h"

namespace patience {
namespace {

constexpr std::string_view kBuiltInGroups = "[1.2.8.0:1,1.2.8.1:1]";
constexpr std::size_t kLongestIgnoredChange = 20;
constexpr int kFlowChangeVersion = 10204;  // "1.2.4", whose fourth part chooses the flow
constexpr int kCertain = 100;

// A list is written "[a,b]", and any first and last character pass for its brackets.
std::string_view WithoutBrackets(std::string_view text) {
  // A text of one character or none has no pair of brackets and is returned as it is; "[]" becomes
  // empty.
  return text.size() > 1 ? text.substr(1, text.size() - 2) : text;
}

std::vector<std::string> ListOf(std::string_view text) { return Split(WithoutBrackets(text), ','); }

// Pieces that are not "name:number" are skipped. A repeated name keeps its first place and takes
// its last weight: "[a:1,b:2,a:3]" gives a 3, then b 2.
VoGameConfig::ABWeights ParseWeights(std::string_view text) {
  VoGameConfig::ABWeights weights;
  for (const std::string& piece : ListOf(text)) {
    const auto parts = Split(piece, ':');
    const auto weight = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
    if (!weight) continue;
    const auto known =
        std::ranges::find(weights, parts[0], [](auto& entry) { return entry.first; });
    (known != weights.end() ? *known : weights.emplace_back(parts[0], 0)).second = *weight;
  }
  return weights;
}

// Looks for a text under the player's country, then under "All", then takes the built-in one. For
// group B in the US the first key is "WinDealIntervals_B_US". A text of one character answers
// none, which switches the list off, while a longer one that does not parse gives way to the
// built-in list.
std::optional<std::vector<int>> WinDealList(std::string_view family, std::string_view builtInA,
                                            std::string_view builtInB) {
  const bool groupB = VoGameConfig::ABVersionIs3rdOn();
  const std::string_view builtIn = groupB ? builtInB : builtInA;
  const auto remote = [&](std::string_view country) {
    return VoAppConfig::GetGameFunctionSettingString(
        fmt::format("{}{}_{}", family, groupB ? 'B' : 'A', country), std::nullopt);
  };
  auto text = remote(WnJni::GetCountryCode());
  if (!text) text = remote("All").value_or(std::string(builtIn));
  if (text->size() <= 1) return std::nullopt;
  const auto numbers = ParseInts(WithoutBrackets(*text), ',');
  return numbers ? numbers : ParseInts(WithoutBrackets(builtIn), ',');
}

}  // namespace

void VoGameConfig::OnCreate() { ReadDefaultGuideConfig(); }

void VoGameConfig::ReadDefaultGuideConfig() {
  const auto load = [](std::string_view name) {
    // Returns the text by value, so both copies live until the parser is done.
    return VoResourcesLoader::GetInstance().LoadAsset<TextAsset>(VoConst::kABDatas, name).text;
  };
  GuideParser::Parse(load("GuideDeals"), load("GuideSteps"));
}

// A player without a group gets one drawn; a player whose group is named in the change list moves
// to its successor. Both results are saved, so the next start remaps from the new group. A group
// that needs no change returns early without a write.
std::string VoGameConfig::DrawABVersion() {
  std::string group = Prefs().GetString(kABVersionKey);
  if (group.empty()) {
    const ABWeights groups = GetABVersionOriginal();
    std::vector<int> weights;
    for (const auto& [name, weight] : groups) weights.push_back(weight);
    // The weights were collected in the order of `groups`, so the drawn index fits both lists.
    group = groups[Utils::RandomIndex(weights)].first;
  } else if (const auto changes = GetABVersionChange(); changes && changes->contains(group)) {
    group = changes->at(group);
  } else {
    return group;
  }
  Prefs().SetString(kABVersionKey, group);
  Prefs().Save();
  return group;
}

VoGameConfig::ABWeights VoGameConfig::GetABVersionOriginal() {
  const ABWeights weights = ParseWeights(String("08_ABVersionOriginal", kBuiltInGroups));
  // A draw needs at least one positive weight. A remote list that is empty or all zeros is
  // replaced by the built-in one.
  const bool drawable = std::ranges::any_of(weights, [](auto& entry) { return entry.second > 0; });
  return drawable ? weights : ParseWeights(kBuiltInGroups);
}

std::optional<std::map<std::string, std::string>> VoGameConfig::GetABVersionChange() {
  const std::string text = String("08_ABVersionChange", "[]");
  if (text.size() <= kLongestIgnoredChange) return std::nullopt;
  std::map<std::string, std::string> changes;
  for (const std::string& piece : ListOf(text)) {
    const auto parts = Split(piece, ':');
    // Unlike the weights, one malformed pair discards the entire list, so groups are never
    // remapped by half of it.
    if (parts.size() < 2) return std::nullopt;
    changes[parts[0]] = parts[1];
  }
  return changes;
}

// Versions below 1.2.4 answer false and those above it true; at exactly 1.2.4 the group decides.
bool VoGameConfig::VersionIsNew() {
  const int version = Utils::ConvertVersionStringToNumber(TsSta::GetAppVersionOfABVersion());
  return version == kFlowChangeVersion ? ABVersionIs4thOn() : version > kFlowChangeVersion;
}

bool VoGameConfig::ABVersionIsOn() {
  return TsSta::GetAppVersionOfABVersion() == "1.2.8" && ABVersionIs4thOn();
}

// The argument counts from zero, so the second part is number 1.
bool VoGameConfig::ABVersionIs2ndOn() { return TsSta::IsABVersionOn(1); }
bool VoGameConfig::ABVersionIs3rdOn() { return TsSta::IsABVersionOn(2); }
bool VoGameConfig::ABVersionIs4thOn() { return TsSta::IsABVersionOn(3); }
bool VoGameConfig::ABVersionIs5thOn() { return TsSta::IsABVersionOn(4); }

std::vector<int> VoGameConfig::GetGameDifficulty() {
  const std::string text = String("wrate",
                                  "5,100,0,0,0; 20,60,40,0,0; 50,30,30,20,15; 100,20,30,30,10; "
                                  "200,15,20,40,10; 0,10,25,25,20");
  std::vector<int> numbers;
  // Flattens the rows: without spaces and with ";" turned into ",", the default of six rows
  // becomes one list of 30 numbers.
  for (const std::string& piece : Split(ReplaceAll(ReplaceAll(text, " ", ""), ";", ","), ',')) {
    if (const auto number = ParseInt(piece)) {
      numbers.push_back(*number);
    } else {
      Halvo::Log::e("GetGameDifficulty parse failed:{0}", piece);
    }
  }
  return numbers;
}

std::optional<std::vector<int>> VoGameConfig::GetWinDealIntervals() {
  return WinDealList("WinDealIntervals_", "[5,15,30]", "[5,15,30]");
}

std::optional<std::vector<float>> VoGameConfig::GetWinDealProbs() {
  // Four chances for three intervals: the extra one applies beyond the last bound. Group B's 95
  // becomes 0.95.
  const auto percents = WinDealList("WinDealProbs_", "[100,100,100,100]", "[100,95,90,85]");
  if (!percents) return std::nullopt;
  std::vector<float> fractions;
  for (const int percent : *percents) fractions.push_back(static_cast<float>(percent) / kCertain);
  return fractions;
}

bool VoGameConfig::GetAutoShowRate() {
  const auto hidden = ListOf(String("69_RateHiddenCountries", "[]"));
  // The country code must equal a listed entry exactly to suppress the prompt.
  return std::ranges::count(hidden, WnJni::GetCountryCode()) == 0;
}

int VoGameConfig::GetRateInStoreProb() {
  // Organic installs answer 100 before any setting is read, so remote values cannot lower their
  // chance.
  if (SDKAdjust_Android::IsOrganic()) return kCertain;
  const std::string country = WnJni::GetCountryCode();
  for (const std::string& piece : ListOf(String("69_RateInStoreCountry", "[]"))) {
    const auto parts = Split(piece, ':');
    if (parts[0] != country || parts.size() < 2) continue;
    // The first readable entry for the country wins, so "US:50" gives 50 there. An unreadable
    // percentage moves on to later entries and finally to the general setting.
    if (const auto percent = ParseInt(parts[1])) return *percent;
  }
  return Int("69_RateInStoreProb", kCertain);
}

int VoGameConfig::GetRate5StarInStoreProb() {
  return SDKAdjust_Android::IsOrganic() ? kCertain : Int("69_RateIn5StarStoreProb", kCertain);
}

}  // namespace patience
