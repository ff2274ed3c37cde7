#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "rewards/challenge/challenge_rules.h"

namespace patience {

class Button;
class CalendarDay;
class Image;
class MedalBar;
class Text;

/// The calendar of the daily challenge: the player picks a day of this month or the last, and plays
/// its deal. It opens on the latest day that has no crown.
class DailyChallengePanel final : public Component {
 public:
  struct View {
    Ref<Button> m_buttonLeft;
    Ref<Button> m_buttonRight;
    Ref<Text> m_textMonth;
    Prefab m_goOneWeekItem;  // a row of `CalendarDay`s
    Ref<Node> m_goCalendar;
    Ref<Node> m_goInsideFrame;
    Ref<Image> m_imageCrown;
    Ref<Text> m_textDate;
    Ref<Button> m_buttonPlay;
  };

  explicit DailyChallengePanel(View view) : m_view(std::move(view)) {}

  /// Set before the first frame: it then opens on the month of the challenge just left.
  bool backFromGame = false;
  /// For developers: Play crowns the chosen day without a game.
  bool m_bTestMode = false;

 private:
  void OnFirstFrame() override;

  void AddWeek(int week);
  void ShowFirstMonth();
  void FindNextChallenge(bool bThisMonth);
  void RefreshCalendar(bool bThisMonth);
  void Select(CalendarDay& cell);
  void RefreshPlayButton();
  challenge::Date ChosenDate() const { return {m_month, m_nChooseDayID}; }

  void TurnPage(bool bThisMonth);
  void onClickPlay();

  View m_view;
  Ref<MedalBar> m_goMedalBar;
  bool m_bThisMonth = true;
  challenge::Month m_month;  // as drawn, also when midnight has turned the month since
  int m_nChooseDayID = -1;
  std::vector<Ref<CalendarDay>> m_listGoDayItems;
  challenge::Crowns m_dicDailyChallengeRecord;
  Ref<CalendarDay> m_goPreviewChooseItem;
  std::optional<challenge::Date> m_strNextChallengeDate;
};

Node& BuildDailyChallengePanel(Node& parent);

}  // namespace patience
