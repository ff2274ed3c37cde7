/*
 * Keeps an install's random identifier and its count of opened days in the preferences, and reads
 * a country from a locale. What is new is saved at once, and later calls read it back.
 */
#include "host/device_record.h"

#include <random>

#include "engine/services.h"

namespace patience::device_record {
namespace {

constexpr std::string_view kDeviceIdKey = "Host_DeviceId";
constexpr std::string_view kLastOpenKey = "Host_LastOpenDate";
constexpr std::string_view kOpenDaysKey = "Host_OpenDays";
constexpr std::string_view kOpenDaysInARowKey = "Host_OpenDaysInARow";

}  // namespace

std::string DeviceId() {
  if (Prefs().GetString(kDeviceIdKey).empty()) {
    // Not from the game's random source, whose seed is no secret and whose draws deal the cards.
    std::random_device entropy;
    Prefs().SetString(kDeviceIdKey, fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(),
                                                entropy(), entropy()));
    Prefs().Save();
  }
  return Prefs().GetString(kDeviceIdKey);
}

OpenDays CountOpenDay() {
  const DateTime today = DateTime::Today();
  const auto last = DateTime::Parse(Prefs().GetString(kLastOpenKey));
  OpenDays days{Prefs().GetInt(kOpenDaysKey), Prefs().GetInt(kOpenDaysInARowKey)};
  // A second call on the same day returns the stored counts unchanged.
  if (last == today) return days;

  days.total = SaturatingAdd(days.total, 1);
  // Opened on a Monday and next on the Wednesday, the total grows by 1 and the run starts again at
  // 1.
  days.inARow = last == today.AddDays(-1) ? SaturatingAdd(days.inARow, 1) : 1;
  Prefs().SetString(kLastOpenKey, today.DateText());
  Prefs().SetInt(kOpenDaysKey, days.total);
  Prefs().SetInt(kOpenDaysInARowKey, days.inARow);
  Prefs().Save();
  return days;
}

std::string CountryOf(std::string_view locale) {
  // "C" splits into one part and "zh_Hant_TW" into three, so both give "US".
  const auto parts = Split(locale.substr(0, locale.find_first_of(".@")), '_');
  return parts.size() == 2 && parts[1].size() == 2 ? parts[1] : "US";
}

}  // namespace patience::device_record
