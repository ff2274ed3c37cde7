#pragma once

#include <string>

#include "engine/scene/node.h"

namespace patience {

class Text;

/// The figures of one Spider variant, as a row of the history dialog.
class StatisticsCell final : public Component {
 public:
  static constexpr float kHeight = 400;

  struct View {
    Ref<Text> m_textTitle;
    Ref<Text> m_textGameWon;
    Ref<Text> m_textGameCompleted;
    Ref<Text> m_textBestScore;
    Ref<Text> m_textFewestMoves;
    Ref<Text> m_textShortestTime;
    Ref<Text> m_textTotalTime;
    Ref<Node> m_goTitle;
    Ref<Node> m_goLine;
  };

  explicit StatisticsCell(View view) : m_view(std::move(view)) {}

  /// An empty title hides the heading.
  void SetStatisticsCellData(const std::string& titleText, bool bHistroy,
                             const std::string& dataKey);

 private:
  View m_view;
};

Node& BuildStatisticsCell(Node& parent);

}  // namespace patience
