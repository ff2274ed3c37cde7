#pragma once

#include "engine/ui/kit/kit.h"

// What the templates of the two challenge calendars have in common.

namespace patience::calendar_kit {

inline constexpr int kWeekDays = 7;
inline constexpr Vec2 kDaySize{80, 64};
inline constexpr float kWidth = 592;
inline constexpr float kHeight = 496;

struct Calendar {
  Text& month;
  Node& days;  // empty, with room for six weeks
};
/// Fills the top `kHeight` units of a well with the month's title and the names of the weekdays.
Calendar AddCalendar(Node& well);
/// The template of a `CalendarDay`.
Node& BuildDay(Node& parent);

}  // namespace patience::calendar_kit
