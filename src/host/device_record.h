#pragma once

#include <string>
#include <string_view>

/// What the host knows of this install. It keeps that among the preferences, as "Host_" keys.
namespace patience::device_record {

struct OpenDays {
  int total = 0;
  int inARow = 0;
};

/// Random, made on first use and kept.
std::string DeviceId();
/// Counts today as a day on which the game was open.
OpenDays CountOpenDay();
/// "BR" for "pt_BR.UTF-8"; "US" for a locale without a country.
std::string CountryOf(std::string_view locale);

}  // namespace patience::device_record
