/*
 * Picks a deal number from a list for new players, from a date or from the clock. The first two
 * can yield none, so their caller needs another source.
 */
#include "spider/rules/deal/deal_number.h"

#include <algorithm>
#include <cstdint>

#include "engine/io/strings.h"

namespace patience::Spider {

std::optional<int> BeginnerDealNumber(const DealRequest& request, std::span<const int> easyDeals,
                                      const std::function<int(int)>& pick) {
  constexpr int kMostWinsForEasyDeals = 5;
  if (request.totalWins == 1) return kSecondGameDeal;
  if (request.totalWins > kMostWinsForEasyDeals || request.suits != 1 || easyDeals.empty()) {
    return std::nullopt;
  }
  // Without an entry that differs from lastNumber the loop would never end: {7, 7} after 7 counts
  // 2 of 2, so 7 is dealt again.
  const bool hasAnother = std::ranges::count(easyDeals, request.lastNumber) < std::ssize(easyDeals);
  int number = 0;
  do {
    number = easyDeals[pick(static_cast<int>(easyDeals.size()))];
  } while (hasAnother && number == request.lastNumber);
  return number;
}

std::optional<int> ChallengeDealNumber(std::string date) {
  // "2025-1-12" and "2025-11-2" both become 2025112.
  std::erase(date, '-');
  return ParseInt(date);
}

int ClockDealNumber(std::chrono::microseconds localTimeSince1970) {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  constexpr std::chrono::days kYearOneTo1970{719'162};
  return static_cast<std::int32_t>((Ticks(localTimeSince1970) + kYearOneTo1970).count());
}

}  // namespace patience::Spider
