/*
 * Draws a challenge month into a fixed set of reusable cells. `DrawMonth` works out which day each
 * cell gets; `Draw` then resets the whole cell, and crowns and selection are laid on top
 * afterwards.
 */
#include "rewards/challenge/calendar_day.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace patience {
namespace {

using challenge::Crown;

constexpr Color kFutureInk = kWhite.WithAlpha(0.6f);  // quiet, and still 5:1 on its tile
constexpr Color kPlayableTile = kWhite.WithAlpha(0.13f);
constexpr Color kFutureTile = kBlack.WithAlpha(0.16f);

}  // namespace

Sprite CrownSprite(Crown crown) {
  // Indexed by the number of the `Crown`, so the names must keep the order of that enum.
  constexpr const char* kNames[] = {"items/crown_empty", "items/crown_silver", "items/crown"};
  return Sprite(kNames[static_cast<int>(crown)]);
}

void CalendarDay::DrawMonth(std::span<const Ref<CalendarDay>> cells, const challenge::Month& month,
                            const challenge::Crowns& crowns) {
  const auto today = challenge::Date::Today();
  // Starts one day early, as the loop counts up first. If the month begins on a Wednesday (3), the
  // cells get -2, -1 and 0, which stay blank, then 1.
  challenge::Date date{month, -month.FirstWeekday()};
  for (const auto& cell : cells) {
    ++date.day;
    if (date.day < 1 || date.day > month.Days()) {
      cell->Draw(kBlank, false);
    } else {
      cell->Draw(date.day, date <= today);
      // Must follow `Draw`, which clears the crown.
      cell->SetCrown(crowns.On(date));
    }
  }
}

CalendarDay* CalendarDay::Find(std::span<const Ref<CalendarDay>> cells, int day) {
  const auto found = std::ranges::find(cells, day, [](const auto& cell) { return cell->Day(); });
  // Blank cells hold `kBlank` as their day, so a search for it would otherwise find one.
  return day == kBlank || found == cells.end() ? nullptr : found->Get();
}

void CalendarDay::Draw(int day, bool playable) {
  m_day = day;
  node().name = m_view.number->text = std::to_string(day);
  m_view.button->SetEnabled(day != kBlank);
  m_view.button->interactable = playable;
  m_view.tile->SetEnabled(day != kBlank);
  m_view.tile->color = playable ? kPlayableTile : kFutureTile;
  m_view.number->color = playable ? kWhite : kFutureInk;
  SetCrown(Crown::None);
  SetSelected(false);
}

void CalendarDay::SetCrown(Crown crown) {
  m_view.crown->sprite = CrownSprite(crown);
  m_view.crown->node().SetActive(crown != Crown::None);
  // A blank cell's text is "0", which must stay hidden.
  m_view.number->node().SetActive(crown == Crown::None && m_day != kBlank);
}

void CalendarDay::SetSelected(bool selected) { m_view.selection->SetActive(selected); }

}  // namespace patience
