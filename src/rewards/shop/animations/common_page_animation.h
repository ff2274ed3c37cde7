#pragma once

#include "engine/scene/node.h"

namespace patience {

class ShopItem;
namespace Halvo {
class Params;
class UGridListView;
}  // namespace Halvo

/// The page of win animations, on which the player chooses those that a win may play. In the shop
/// the first one not yet bought is for sale.
class CommonPageAnimation final : public Component {
 public:
  struct View {
    Ref<Halvo::UGridListView> m_gridTableView;
  };

  explicit CommonPageAnimation(View view) : m_view(std::move(view)) {}

  /// Whenever the page is shown. It listens to its cells from then on.
  void Reload(bool bInBag);
  void ForceUnRegisterEvent();

 private:
  void Init();
  void OnCellRenderer(Node& node, int index);
  void FindFirstLocked();
  void recvWinAnimationClicked(int key, const Halvo::Params& param);
  void recvWinAnimationBought(int key, const Halvo::Params& param);

  View m_view;
  int m_nFirstLockedIndex = -1;
  bool m_bInited = false;
  bool m_bInBag = false;
  bool m_bRegisterEvent = false;
};

Node& BuildCommonPageAnimation(Node& parent);

}  // namespace patience
