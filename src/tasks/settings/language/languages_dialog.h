#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/lists/ui_table_view.h"
#include "services/ads/banners/vo_dialog.h"
#include "tasks/prompts/task_language_setting.h"

namespace patience {

class Button;

/// Lists the current language, the device's and all others. Confirming another one changes the
/// game's language and reloads the scene, which takes this dialog with it.
class LanguagesDialog final : public VoDialog,
                              public UITableViewDataSource,
                              public UITableViewDelegate {
 public:
  using NoArgsCallback = Action;
  enum class CellType { GroupTitle, Language, Separator };

  /// Builds a `LanguageTableCell`; only that of a language has a button.
  struct CellTemplate {
    std::string identifier;
    Prefab build;
    float height;
  };
  struct View {
    Ref<UITableView> m_tableView;
    std::map<CellType, CellTemplate> m_cellTemplates;
    Ref<Button> m_buttonOK;
    Ref<Button> m_buttonClose;
  };

  explicit LanguagesDialog(View view) : m_view(std::move(view)) {}

  /// `cancelCallback` runs when the dialog closes with the language as it was. Either may be null.
  static void Show(NoArgsCallback cancelCallback, NoArgsCallback langChangedCallback);

  unsigned NumberOfCells(UITableView&) override { return m_cellInfos.size(); }
  float HeightForIndex(UITableView& tableview, int index) override;
  UITableViewCell* CellForIndex(UITableView& tableview, int index) override;
  void CellClickedAtIndex(int index);

 private:
  struct Cell {
    CellType type;
    std::string name;  // as shown
    TaskLanguageSetting::LanguageInfo languageInfo;
  };
  static constexpr int kNone = -1;

  void OnCreate() override;

  void BuildRows();
  void OnClickOK();
  void OnClickClose();

  View m_view;
  std::vector<Cell> m_cellInfos;
  int m_currentLanguageIndex = kNone;
  int m_lastSelectedIndex = kNone;
  NoArgsCallback m_cancelCallback;
  NoArgsCallback m_langChangedCallback;
};

Node& BuildLanguagesDialog(Node& parent);

}  // namespace patience
