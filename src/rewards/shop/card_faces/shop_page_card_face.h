#pragma once

#include <map>

#include "engine/scene/node.h"

namespace patience {

class Button;
class ShopPageCardFaceFrontCell;
class Text;
namespace Halvo {
class Params;
class UGridListView;
}  // namespace Halvo

/// The shop's page on which the next grade is bought card by card. A strip of all grades shows one
/// of them in its middle, and a grid shows which cards have that grade.
class ShopPageCardFace final : public Component {
 public:
  struct View {
    Ref<Button> m_buttonBuy;
    Ref<Node> m_goRedHint;
    Ref<Text> m_textPrice, m_textFull;
    Ref<Node> m_goFrontIconParent;
    Ref<Button> m_buttonPreviewIcon, m_buttonNextIcon, m_buttonBag;
    Ref<Halvo::UGridListView> m_gridTableView;
  };

  explicit ShopPageCardFace(View view) : m_view(std::move(view)) {}

  /// Whenever the page is shown.
  void Reload();

 private:
  void Init();
  void CreateFrontIconList();
  void OnCellRenderer(Node& cell, int index);
  void recvEnterPanelOver(int key, const Halvo::Params& param);

  void onChangeFront(int step);
  void RefreshArrows();
  void RefreshPrice();
  void RefreshGrid();
  void onClickBag();

  void onClickBuyCardFace();
  void DoNewCardAnimation(int cardNo, int needCoin);
  void BuyAnimationOver(int needCoin);

  View m_view;
  bool m_bInited = false;
  std::map<int, Ref<ShopPageCardFaceFrontCell>> m_dicFrontIcon;  // by grade
  int m_nCurrentShowGrade = -1;
};

Node& BuildShopPageCardFace(Node& parent);

}  // namespace patience
