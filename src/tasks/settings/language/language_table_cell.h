#pragma once

#include <string>

#include "framework/lists/ui_table_view_cell.h"

namespace patience {

class Button;
class Text;

/// A row of the language chooser, of any of its three kinds.
class LanguageTableCell final : public UITableViewCell {
 public:
  using SelectedCallback = std::function<void(int index)>;

  /// A template may leave any of these out.
  struct View {
    Ref<Text> m_textName;
    Ref<Button> m_buttonMain;
    Ref<Node> m_goChecker;
  };

  explicit LanguageTableCell(View view) : m_view(std::move(view)) {}

  SelectedCallback selectedCallback;

  void SetData(int rowIndex, const std::string& name, bool isChecker);

 private:
  void OnFirstFrame() override;

  View m_view;
  int m_index = -1;
};

}  // namespace patience
