#pragma once

#include "framework/lists/ui_table_view.h"

namespace patience {

/// The trophies of all levels, the highest at the top. It opens at the player's level.
class TrophyPanel final : public Component,
                          public UITableViewDataSource,
                          public UITableViewDelegate {
 public:
  struct View {
    Prefab m_goTrophyCell;
    float cellHeight;
    Ref<Node> m_goContent;
    Ref<UITableView> m_tableView;
  };

  explicit TrophyPanel(View view) : m_view(std::move(view)) {}

  void scrollToCurrentLevel();

  unsigned NumberOfCells(UITableView& table) override;
  UITableViewCell* CellForIndex(UITableView& table, int index) override;
  float HeightForIndex(UITableView&, int) override { return m_view.cellHeight; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override { scrollToCurrentLevel(); }

  View m_view;
};

Node& BuildTrophyPanel(Node& parent);

}  // namespace patience
