#pragma once

#include <map>
#include <vector>

#include "engine/scene/node.h"
#include "rewards/challenge/challenge_rules.h"

namespace patience {

class Button;
class Image;
class MedalCell;
class Text;

/// The medals of every month since the first crown, a year at a time, and what the chosen month
/// lacks for its next one. Opening it clears the count of new medals.
class MedalRoomDialog final : public Component {
 public:
  static constexpr int ALL_MONTH = 12;
  static constexpr int kColumns = 3;
  static constexpr float kRowGap = 22;

  struct View {
    Ref<Text> m_textShowYear;
    Prefab m_goMedalCell;
    Ref<Node> m_goMedalContent;
    Ref<Node> m_imageLight;
    Ref<Image> m_imageMedalIcon;
    Ref<Text> m_textDate;
    Ref<Text> m_textContent;
    Ref<Button> m_buttonLastYear;
    Ref<Button> m_buttonNextYear;
    Ref<Button> m_buttonClose;
  };

  explicit MedalRoomDialog(View view) : m_view(std::move(view)) {}

  void RefreshYear(int year);
  void RefreshMedalCell();
  void RefreshContentInfo();
  /// The crowns of a month.
  int getMedalRecordByDate(int year, int month) const;
  /// The earliest month with a record; the current one while there is none.
  challenge::Month GetMinDate() const;
  void MedalCellDidSelected(MedalCell& cell);

  void onClickClose();
  void onClickLastYear();
  void onClickNextYear();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void CreateCells();

  View m_view;
  challenge::Month todayTime;
  challenge::Month selectedTime;
  int m_nCurrentYear = 0;  // the year shown
  std::map<challenge::Month, int> m_listMedal;
  std::vector<Ref<MedalCell>> m_listMedalCells;  // December first
};

Node& BuildMedalRoomDialog(Node& parent);

}  // namespace patience
