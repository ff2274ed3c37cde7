/*
 * Lays out the panel in one centred column: the showcase with crown, date and medal bar on top,
 * the calendar below it and Play at the foot. The showcase stretches, while the calendar and the
 * footer keep fixed heights. The nodes are gathered in a View that goes to DailyChallengePanel at
 * the end; that class adds the weeks and the medal bar and decides when the buttons appear.
 */
#include "gameflow/effects/ornaments.h"
#include "rewards/challenge/calendar_kit.h"
#include "rewards/challenge/daily_challenge_panel.h"
#include "services/ads/banners/fix_banner.h"

namespace patience {
namespace {

using namespace calendar_kit;

constexpr float kGap = 12;
constexpr float kFootMargin = 32;  // below the Play button, clear of the window's edge
// Height from the column's foot to the calendar. Both the calendar and the showcase above it are
// placed by it, so a change moves them together.
constexpr float kCalendarFoot = theme::kButtonHeight + kGap;

/// The chosen day's crown over the medal bar. It takes the height that the calendar leaves.
void AddShowcase(Node& column, DailyChallengePanel::View& view) {
  Node& well = ornaments::Well(column, place::Fill(0, 0, 0, kCalendarFoot + kHeight + kGap));
  well.Add<Mask>();
  Node& emblem = kit::Group(well, place::Fill(0, 8, 0, 164));
  ornaments::Rays(emblem, place::Sized(340, 340)).opacity = 0.45f;
  kit::Picture(emblem, place::Fill(), "items/laurel");
  view.m_imageCrown = kit::Picture(emblem, {{0, 0.27f}, {1, 0.87f}}, "items/crown_empty");
  view.m_textDate =
      ornaments::Headline(well, place::Bottom(0, 144, 320, 44), "", theme::kTitleText);
  view.m_goInsideFrame = kit::Group(well, place::AlongBottom(364), "InsideFrame");
}

Node& BuildWeek(Node& parent) {
  Node& week = kit::Row(parent, place::Wide(kDaySize.y), 0);
  for (int day = 0; day < kWeekDays; ++day) BuildDay(week);
  return week;
}

Button& AddArrow(Node& calendar, float x, std::string name, std::string_view icon) {
  Button& arrow = kit::IconButton(calendar, place::Top(x, -36, 72, 64), std::move(name), icon);
  // Hidden until RefreshCalendar shows the one arrow that leads to the other month.
  arrow.node().SetActive(false);
  return arrow;
}

}  // namespace

Node& BuildDailyChallengePanel(Node& parent) {
  const auto page = kit::Page(parent, "DailyChallengePanel");
  // The column is 44 shorter than the body and moved up by 10: half of 44 is 22, so 22 + 10 = 32
  // stays free below and 22 - 10 = 12 above.
  Node& column = kit::Group(
      page.body,
      {{0.5f, 0}, {0.5f, 1}, {0, (kFootMargin - kGap) / 2}, {kWidth, -kGap - kFootMargin}});
  DailyChallengePanel::View view{.m_goOneWeekItem = BuildWeek};
  AddShowcase(column, view);

  Node& well = ornaments::Well(column, place::AlongBottom(kHeight, kCalendarFoot));
  const Calendar calendar = AddCalendar(well);
  calendar.days.Add<StackLayout>(StackLayout::Axis::Vertical).pack = StackLayout::Pack::Spread;
  view.m_textMonth = calendar.month;
  view.m_goCalendar = calendar.days;
  view.m_buttonLeft = AddArrow(well, -240, "PreviousMonth", "chevron_left");
  view.m_buttonRight = AddArrow(well, 240, "NextMonth", "chevron_right");

  Node& footer = kit::Group(column, place::AlongBottom(theme::kButtonHeight));
  view.m_buttonPlay =
      kit::TextButton(footer, kit::FooterButton(), {.name = "Play", .term = "Play"});
  // Stays hidden until ShowFirstMonth has given it its handler.
  view.m_buttonPlay->node().SetActive(false);

  page.root.Add<FixBanner>();
  page.root.Add<DailyChallengePanel>(std::move(view));
  return page.root;
}

}  // namespace patience
