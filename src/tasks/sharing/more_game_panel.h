#pragma once

#include "engine/scene/node.h"

namespace patience {

class ScrollView;

/// The page of the maker's other games, two to a row, which pop in one after another.
class MoreGamePanel final : public Component {
 public:
  struct View {
    Ref<ScrollView> m_scrollRect;
    Ref<Node> m_goCell;  // a hidden, empty row to copy
  };

  explicit MoreGamePanel(View view) : m_view(std::move(view)) {}

 private:
  void OnFirstFrame() override { CreateAllGameCell(); }

  void CreateAllGameCell();
  Node& AddRow();

  View m_view;
};

Node& BuildMoreGamePanel(Node& parent);

}  // namespace patience
