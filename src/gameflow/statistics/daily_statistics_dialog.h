#pragma once

#include "gameflow/statistics/figure_table.h"
#include "services/ads/banners/vo_dialog.h"

namespace patience {

class Button;
class GameData;
class Toggle;

/// Today's Spider statistics: the variant being played on one page, all variants on the other. The
/// game stands still while it is open.
class DailyStatisticsDialog final : public VoDialog {
 public:
  enum class RecordType { Number, TimeMinute, TimeHour, Percent };
  /// Whether higher values are the better ones, or lower ones.
  enum class CompareType { EGT, ELT };

  static constexpr const char* kLightStyleText = "<color=#DF3222>{0}</color>";
  static constexpr int kNoComparer = -1;

  struct View {
    /// Columns of lines: the records' names, the last win, today's best; the counts' names, the
    /// counts.
    std::array<Ref<Text>, 5> m_infoTexts;
    Ref<Button> m_closeButton;
    std::array<Ref<Text>, 2> m_textSubTitles;
    std::vector<Ref<Toggle>> m_listReviewModeToggles;
    std::vector<Ref<Node>> m_goShowModes;  // the page of each toggle
    statistics::FigureTexts m_textTodayDatas;
  };

  explicit DailyStatisticsDialog(View view) : m_view(std::move(view)) {}

  /// Set by the opener: over a running game, or over the result of the one just won.
  bool bInGame = false;

  /// The text of one value, highlighted when it is at least as good as `comparer`. For a
  /// percentage, `comparer` is the whole. `style` writes the figure.
  static std::string GetFormatString(bool isNotBestCloum, int target, int comparer,
                                     RecordType recordType, CompareType compareType,
                                     const statistics::NumberStyle& style = {});

 private:
  void OnFirstFrame() override;

  void ShowSubTitles();
  void ReloadData();
  void ChangeReviewMode(int nNewMode);
  void OnReviewModeToggleValueChanged(bool isOn);
  void OnClickClose();

  View m_view;
  int m_nReviewModeIndex = 0;
  Ref<GameData> m_pGameData;
};

Node& BuildDailyStatisticsDialog(Node& parent);

}  // namespace patience
