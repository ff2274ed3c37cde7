// Which deal a new game gets.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace patience::Spider {

// As a deal number it asks for a new deal.
inline constexpr int kNoDealNumber = -1;

// Every new deal while the player has exactly one win.
inline constexpr int kSecondGameDeal = 23181;

struct DealRequest {
  int totalWins = 0;
  int suits = 1;
  int lastNumber = kNoDealNumber;
};

// The deal set aside for a new player, if any. `pick(n)` draws a whole number in [0, n).
std::optional<int> BeginnerDealNumber(const DealRequest& request, std::span<const int> easyDeals,
                                      const std::function<int(int)>& pick);

// From a date such as "2025-1-12". Its dashes are dropped, so some dates share a deal.
std::optional<int> ChallengeDealNumber(std::string date);

// The low 32 bits of the time in ticks of 100 ns since the year 1.
int ClockDealNumber(std::chrono::microseconds localTimeSince1970);

}  // namespace patience::Spider
