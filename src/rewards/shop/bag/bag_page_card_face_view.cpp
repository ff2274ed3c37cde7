/*
 * Builds the nodes of the bag's grade page and of its rows, then hands references to them to the
 * components that run them. The list makes its rows with BuildGradeRow, and the page adds its
 * listeners only on its first Reload.
 */
#include "data/config/vo_game_config.h"
#include "data/storage/player_storage_mgr.h"
#include "rewards/shop/bag/bag_page_card_face.h"
#include "rewards/shop/bag/bag_page_card_face_cell.h"
#include "rewards/shop/collection_kit.h"
#include "rewards/shop/shop_card_face.h"

namespace patience {
namespace {

using collection_kit::kGap;
using collection_kit::kListWidth;

Node& BuildGradeRow(Node& list) {
  constexpr float kCorner = theme::kButtonCorner, kCardWidth = 92, kCardStep = 100;
  // Half of the 112 that the tray leaves free on the right, so check box, count and lock stand in
  // the middle of that column.
  constexpr float kSideX = -56;
  Node& row = collection_kit::Cell(list, {kListWidth, 164});
  BagPageCardFaceCell::View view;
  view.m_mainButton = row.Add<Button>();
  view.m_mainButton->feedback = 0.3f;
  view.m_bgImage = kit::Box(row, place::Fill(), kClear, kCorner);

  view.m_shopCardUIContainer = kit::Box(row, place::Fill(12, 12, 112, 12), theme::kFelt, 12);
  // Centres at -150, -50, 50 and 150; cards 92 wide leave gaps of 8.
  float x = -1.5f * kCardStep;
  for (auto& card : view.m_shopCardFaces) {
    card = BuildShopCardFace(view.m_shopCardUIContainer->node(), CardPlace(x, 0, kCardWidth));
    x += kCardStep;
  }

  const auto check = collection_kit::AddCheckBox(row, place::Right(kSideX, 22, 38, 38), kCorner);
  view.m_checkerBgObj = check.frame;
  view.m_checkerObj = check.mark;
  view.m_textInventory =
      kit::Label(row, place::Right(kSideX, -28, 96, 36), {.color = kWhite, .bold = true});
  // May overlap the check box and the count, since the cell shows either them or the lock.
  view.m_lockObj =
      kit::Icon(row, place::Right(kSideX, 0, 48, 48), "lock", theme::kGold.WithAlpha(0.7f)).node();
  row.Add<BagPageCardFaceCell>(view);
  return row;
}

}  // namespace

Node& BuildBagPageCardFace(Node& parent) {
  constexpr float kPrintHeight = 64;
  Node& page = kit::Group(parent, place::Fill(), "CardFacePage");
  std::vector<Toggle*> prints;
  float listTop = kGap;
  if (!VoGameConfig::VersionIsNew()) {  // the newer flow always has large print
    prints = kit::Tabs(page, place::Top(0, -kGap - kPrintHeight / 2, kListWidth, kPrintHeight),
                       {{"NormalPrint", "NormalPrint"}, {"LargePrint", "LargePrint"}});
    // False picks tab 0 and true tab 1, so normal print has to come first. No listener is there
    // yet, so this neither sounds nor stores anything.
    prints[PlayerStorageMgr::S().isLargerTextCard()]->SetIsOn(true);
    listTop += kPrintHeight + kGap;
  }
  page.Add<BagPageCardFace>(BagPageCardFace::View{
      .m_simpleListTableView = collection_kit::Rows(page, BuildGradeRow, listTop),
      .m_settingToggles = {prints.begin(), prints.end()},
  });
  return page;
}

}  // namespace patience
