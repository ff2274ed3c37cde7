#pragma once

#include "gameflow/statistics/figure_table.h"
#include "services/ads/banners/vo_dialog.h"

namespace patience {

class Button;

/// The Solitaire statistics of today, or of all time, for draw one beside draw three. The game
/// stands still while it is open.
class SolitaireDailyStatisticsDialog final : public VoDialog {
 public:
  struct View {
    Ref<Button> m_buttonClose;
    statistics::FigureTexts m_textTodayOneCardDatas;
    statistics::FigureTexts m_textTodayThreeCardsDatas;
    Ref<Text> m_textTitle;
    Ref<Node> m_goTodayHint;
  };

  explicit SolitaireDailyStatisticsDialog(View view) : m_view(std::move(view)) {}

  /// Before the first frame.
  void SetShowHistoryData() { m_bHistoryData = true; }

 private:
  void OnFirstFrame() override;

  void ReloadData();
  void OnClickClose();

  View m_view;
  bool m_bHistoryData = false;
};

Node& BuildSolitaireDailyStatisticsDialog(Node& parent);

}  // namespace patience
