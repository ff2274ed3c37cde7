#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/io/calendar.h"
#include "services/analytics/ts_sta.h"

/// What the tasks do with a local notification: each step tells the host and keeps `VoPush`'s
/// record in line.
namespace patience::reminders {

/// Whether the player's master switch and the switch of that kind are both on.
bool CommonAllowed();
bool RewardAllowed();

/// The term's text with the game's name filled in.
std::string TextOf(std::string_view term);
DateTime TodayAt(int hour, int minute);

/// `fireTime` is in unix seconds, and lies `delay` seconds ahead.
void Schedule(int id, std::string_view text, std::int64_t fireTime, int delay);
/// At a reading of the local clock, whatever daylight saving does until then.
void Schedule(int id, std::string_view text, const DateTime& fireTime);
void Cancel(int id);
/// True at the first asking after it has fired, which is then reported to analytics.
bool HasFired(int id, TsSta::NoticeType type);

/// Notifications with consecutive ids, some calendar days apart. They take their texts in turn from
/// as many terms, numbered from 1.
struct Series {
  int firstId;
  int length;
  int daysApart;
  std::string_view termStem;
  TsSta::NoticeType type;

  void Schedule(const DateTime& first, int firstTextIndex) const;
  void Cancel() const;
  /// How many have fired since it was last asked.
  int CountFired() const;
  /// The index of the text `steps` after another.
  int TextIndexAfter(int textIndex, int steps) const;
};

}  // namespace patience::reminders
