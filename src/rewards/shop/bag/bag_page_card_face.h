#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace patience {

class Toggle;
namespace Halvo {
class Params;
class USimpleListView;
}  // namespace Halvo

/// The bag's page of grades from the second on. At most one is chosen; with none, the cards wear
/// the first.
class BagPageCardFace final : public Component {
 public:
  struct View {
    Ref<Halvo::USimpleListView> m_simpleListTableView;
    /// Normal print, then large print; a page may go without them.
    std::vector<Ref<Toggle>> m_settingToggles;
  };

  explicit BagPageCardFace(View view) : m_view(std::move(view)) {}

  /// Whenever the page is shown.
  void Reload();
  /// Has nothing to do: the cells draw their cards anew whenever the list is refreshed.
  void RefreshCards() {}

 private:
  void Init();
  void recvCardFaceClicked(int key, const Halvo::Params& param);
  void OnSetting(bool b);

  View m_view;
  int m_currentSettingSelectedIndex = -1;
  bool m_bInited = false;
};

Node& BuildBagPageCardFace(Node& parent);

}  // namespace patience
