/*
 * Builds the parts that the challenge calendars share: the frame with its headings, and the day
 * cell that `CalendarDay` later fills.
 */
#include "rewards/challenge/calendar_kit.h"

#include "rewards/challenge/calendar_day.h"

namespace patience::calendar_kit {

Calendar AddCalendar(Node& well) {
  constexpr float kWeekWidth = kWeekDays * kDaySize.x;
  Text& month = kit::Label(well, place::Top(0, -36, 400, 48),
                           {.size = theme::kTitleText, .color = kWhite, .bold = true});
  Node& names = kit::Row(well, place::Top(0, -82, kWeekWidth, 32), theme::kGrid);
  for (int weekday = 0; weekday < kWeekDays; ++weekday) {
    // Narrower than a day by one grid step, which the row's gap makes up, so each name keeps in
    // line with its column.
    kit::Label(names, place::Sized(kDaySize.x - theme::kGrid, 32),
               {.term = fmt::format("Weekday{}", weekday), .size = 20, .color = theme::kGold})
        .wrap = false;
  }
  // The 6 * 64 = 384 units are centred 292 below the top, so they run from 100 to 484, within
  // `kHeight`.
  return {month, kit::Group(well, place::Top(0, -292, kWeekWidth, 6 * kDaySize.y), "Days")};
}

Node& BuildDay(Node& parent) {
  constexpr float kCorner = 12;
  Button& button = kit::BareButton(parent, place::Sized(kDaySize.x, kDaySize.y), "");
  // `CalendarDay::Draw` gives days to come their own colours, so the button must not dim them as
  // well.
  button.dimWhenNotInteractable = false;
  Node& cell = button.node();
  Image& tile = kit::Box(cell, place::Fill(3), kWhite, kCorner);
  Node& selection = kit::Box(cell, place::Fill(2), theme::kAction, kCorner).node();
  kit::Outline(selection, place::Fill(), theme::kGold, kCorner, 4);
  Text& number = kit::Label(cell, place::Fill(6), {.bold = true});
  Image& crown = kit::Picture(cell, place::Sized(48, 48), Sprite());

  selection.name = "ImageSelected";
  number.node().name = "TextDay";
  crown.node().name = "ImageCrown";
  // Added last, since its `OnCreate` draws through the parts made above.
  cell.Add<CalendarDay>(CalendarDay::View{button, tile, number, crown, selection});
  return cell;
}

}  // namespace patience::calendar_kit
