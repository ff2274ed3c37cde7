#pragma once

#include "rewards/shop/page_tabs.h"
#include "services/ads/banners/vo_dialog.h"

namespace patience {

class Button;
class CommonPageAnimation;
class ShopPageCardFace;

/// The shop, as a panel or as a dialog: card faces on one page and win animations on the other.
/// A running game stands still behind it.
class ShopPanel final : public VoDialog {
 public:
  enum Page { kCardFaces, kWinAnimations };

  struct View {
    PageTabs m_tabs;
    Ref<Button> m_buttonClose;  // a panel has none: the top bar closes it
  };

  explicit ShopPanel(View view);

  int m_nCurrentPageIndex = kCardFaces;

  /// Before the first frame.
  void SetDefaultSelectedPage(int pageIndex) { m_nCurrentPageIndex = pageIndex; }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  void OnTopToggleValueChanged(bool b);
  void OnRefreshCoins();
  void RefreshPage();

  View m_view;
  Ref<ShopPageCardFace> m_goPageBuyCardFace;
  Ref<CommonPageAnimation> m_goPageAnimation;
};

Node& BuildShopPanel(Node& parent);
Node& BuildInGameShopDialog(Node& parent);

}  // namespace patience
