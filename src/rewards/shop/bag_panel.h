#pragma once

#include "rewards/shop/page_tabs.h"
#include "services/ads/banners/vo_dialog.h"

namespace patience {

class BagPageBackGround;
class BagPageCardBack;
class BagPageCardFace;
class Button;
class CommonPageAnimation;

/// The bag, as a panel or as a dialog, in which the player chooses among what is collected.
/// A running game stands still behind it.
class BagPanel final : public VoDialog {
 public:
  enum Page { kBackgrounds, kCardBacks, kCardFaces, kWinAnimations };

  struct View {
    PageTabs m_tabs;
    Ref<Button> m_closeButton;  // a panel has none: the top bar closes it
    Ref<Button> m_buttonTest;
  };

  explicit BagPanel(View view);

  /// Before the first frame. A negative index is ignored.
  void SetForceOpenPageIndex(int value);

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  void OnTopToggleValueChanged(bool b);
  void RefreshPage();
  void ReloadNewTags();
  void recvRefreshBagRedHints();
  void OnClose();
  /// For developers: gives two items.
  void Test();

  View m_view;
  int m_nCurrentPageIndex = kBackgrounds;
  Ref<BagPageBackGround> m_pageBackGround;
  Ref<BagPageCardBack> m_pageCardBack;
  Ref<BagPageCardFace> m_pageCardFace;
  Ref<CommonPageAnimation> m_pageAnimation;
};

Node& BuildBagPanel(Node& parent);
Node& BuildInGameBagDialog(Node& parent);

}  // namespace patience
