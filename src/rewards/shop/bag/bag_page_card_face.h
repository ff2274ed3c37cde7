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
  /// The toggles are normal print, then large print; a page may go without them.
  BagPageCardFace(Halvo::USimpleListView& list, const std::vector<Toggle*>& settingToggles);

  /// Whenever the page is shown.
  void Reload();
  /// Has nothing to do: the cells draw their cards anew whenever the list is refreshed.
  void RefreshCards() {}

 private:
  void Init();
  void recvCardFaceClicked(int key, const Halvo::Params& param);
  void OnSetting(bool b);

  Ref<Halvo::USimpleListView> m_simpleListTableView;
  std::vector<Ref<Toggle>> m_settingToggles;
  int m_currentSettingSelectedIndex = -1;
  bool m_bInited = false;
};

Node& BuildBagPageCardFace(Node& parent);

}  // namespace patience
