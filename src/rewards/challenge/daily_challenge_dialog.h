#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "rewards/challenge/challenge_rules.h"

namespace patience {

class CalendarDay;
class MedalBar;
class Text;

/// The calendar inside the success dialog. Whenever it appears it draws the month of the challenge
/// being played, as it stood before this win; the operations then add the new crown.
class DailyChallengeDialog final : public Component {
 public:
  struct View {
    Prefab m_goDayItem;  // a `CalendarDay`
    Ref<Node> m_goCalendar;
    Ref<Node> m_goInsideFrame;
    Ref<Text> m_textMonth;
  };

  explicit DailyChallengeDialog(View view) : m_view(std::move(view)) {}

  /// The cell of that day; null when the month has none.
  CalendarDay* GetFlyTarget(int day) const;
  void SetDayState(CalendarDay& cell, bool curDay);
  Node& GetTrophyBarCrown() const;
  void FlyToFillObj(Node& object);
  void BarFillAniStart();
  /// The medal that this win brings, which the bar then shows off.
  challenge::Medal GetTrophyAni();
  /// The crowns of a month, by its medal record; nothing when it has none.
  static std::optional<int> GetNewestRecord(int year, int month);

 private:
  void OnEnable() override;
  void CreateItems();

  View m_view;
  std::vector<Ref<CalendarDay>> m_listGoDayItems;
  Ref<MedalBar> m_goTrophyBar;
  bool m_bThisMonth = true;
  challenge::Date playinfo;
};

}  // namespace patience
