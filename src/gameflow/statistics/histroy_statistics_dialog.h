#pragma once

#include "gameflow/statistics/figure_table.h"

namespace patience {

class Button;
class StatisticsCell;
class Toggle;

/// The Spider statistics of all time: an overview, and a page for each number of suits. Its reset
/// clears the Solitaire history too.
class HistroyStatisticsDialog final : public Component {
 public:
  struct View {
    Ref<Button> m_buttonResetStatistics;
    Ref<Button> m_buttonClose;
    std::vector<Ref<Toggle>> m_listSuitDifficultyToggles;  // the overview, then by suit count
    Ref<Node> m_goContentArea;                             // holds the rows
    Prefab m_prefabStatisticsCell;
    Ref<Node> m_goOverviewPage;
    statistics::FigureTexts m_textOverviewDatas;
    Ref<Node> m_goScrollviewPage;
  };

  explicit HistroyStatisticsDialog(View view) : m_view(std::move(view)) {}

 private:
  static constexpr int kOverview = 0;

  void OnFirstFrame() override;

  void RefreshStat();
  void ShowDifficulties(int suits);
  /// Made when first asked for.
  StatisticsCell& Row(int index);

  void OnSuitToggleValueChanged(bool isOn);
  void OnClickResetStatistics();
  void OnResetStatCallback();
  void onClickClose();

  View m_view;
  std::vector<Ref<StatisticsCell>> m_listStatisticsCells;
  int m_nSelectedIndex = kOverview;
};

Node& BuildHistroyStatisticsDialog(Node& parent);

}  // namespace patience
