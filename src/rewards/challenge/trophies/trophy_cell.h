#pragma once

#include "framework/lists/ui_table_view_cell.h"

namespace patience {

class Image;
class Text;

/// A level's trophy; above the player's level, a locked silhouette.
class TrophyCell final : public UITableViewCell {
 public:
  struct View {
    Ref<Image> m_imageTrophy;
    Ref<Image> m_imageTrophyBase;
    Ref<Node> m_imageLock;
    Ref<Text> m_textLevel;
    Ref<Node> light;
  };

  explicit TrophyCell(View view) : m_view(std::move(view)) {}

  void SetCellData(int nLevel);

 private:
  View m_view;
};

}  // namespace patience
