/*
 * Runs the purchase of card faces and the view of the grades. m_nCurrentShowGrade ties the strip,
 * the arrows, the grid and the price row together, so a change of it has to refresh them all. A
 * purchase goes from onClickBuyCardFace to BuyCard, which stores everything at once, then through
 * the reveal, and ends in BuyAnimationOver, which brings the screen up to date. During the reveal
 * the data is therefore ahead of what the page shows.
 */
#include "rewards/shop/card_faces/shop_page_card_face.h"

#include "data/progress/data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/lists/grid_list_view.h"
#include "rewards/shop/bag_panel.h"
#include "rewards/shop/card_faces/shop_page_card_face_cell.h"
#include "rewards/shop/card_faces/shop_page_card_face_front_cell.h"
#include "rewards/shop/reveal/shop_card_face_new_comming_panel.h"
#include "rewards/shop/shop_guides.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"
#include "shell/utils.h"
#include "tasks/dialogs/common_dialog.h"

namespace patience {
namespace {

constexpr float kStripSeconds = 0.2f;

/// The last grade that the strip may show: the one being unlocked.
int LastReachableGrade() {
  const int unlocking = DataManager::S().GetUnlockingCardGroupGrade();
  // Zero means that no grade is left to unlock, so the whole strip is open.
  return unlocking == 0 ? DataManager::kSupremeGrade : unlocking;
}

/// Where the strip is while the grade stands in the second of its three visible slots.
float StripX(int grade) { return -(grade - 2) * ShopPageCardFaceFrontCell::kWidth; }

/// Stores the whole purchase within one frame: the card, the price and the grade in use.
int BuyCard(int price) {
  auto& data = DataManager::S();
  const int cardNo = data.UpgradeARandomCard();
  // The coin display keeps the old sum until BuyAnimationOver animates the same amount.
  data.AddCoinWithoutUIRefresh(-price);
  // The count is 1 only right after the first card of a new grade, so that grade comes into use
  // once and later purchases leave the player's choice alone. The check has to follow the upgrade,
  // which is what raises the count.
  if (data.GetCardsOfMaxCardGroupGrade() == 1) {
    data.SelectCardGroupGrade(data.GetMaxCardGroupGrade());
  }
  return cardNo;
}

}  // namespace

void ShopPageCardFace::Reload() {
  if (m_bInited) {
    RefreshGrid();
  } else {
    Init();
  }
  // After Init, which sets the shown grade that the price row depends on.
  RefreshPrice();
}

void ShopPageCardFace::Init() {
  // Comes first because the cells read m_nCurrentShowGrade; at its initial -1 every card would be
  // drawn as locked.
  CreateFrontIconList();
  m_view.m_gridTableView->SetCellRenderer(std::bind_front(&ShopPageCardFace::OnCellRenderer, this));
  m_view.m_gridTableView->SetDataCount(DataManager::kDeckSize);

  m_view.m_buttonBuy->onClick.Add(this, &ShopPageCardFace::onClickBuyCardFace);
  const auto bindArrow = [this](Button& arrow, int step) {
    arrow.onClick.Add(this, [this, step] {
      SFXMgr::S().Basic(BasicSound::Tap);
      onChangeFront(step);
    });
  };
  bindArrow(*m_view.m_buttonPreviewIcon, -1);
  bindArrow(*m_view.m_buttonNextIcon, 1);
  // Decided once, when the page is first shown.
  m_view.m_buttonBag->node().SetActive(shop_guides::IsFinished());
  m_view.m_buttonBag->onClick.Add(this, &ShopPageCardFace::onClickBag);

  Halvo::Listen(Halvo::eUICommonMessage::EnterPanelOver, this,
                &ShopPageCardFace::recvEnterPanelOver);
  // The bag can be opened over this page, and a change of print there has to reach the grid.
  Halvo::Listen(Halvo::ePropertyMessage::ChangeCardSize, this, &ShopPageCardFace::RefreshGrid);
  m_bInited = true;
}

void ShopPageCardFace::CreateFrontIconList() {
  Node& strip = *m_view.m_goFrontIconParent;
  for (int grade = 1; grade <= DataManager::kSupremeGrade; ++grade) {
    Node& icon = Instantiate(BuildShopPageCardFaceFrontCell, strip);
    // The icon's offset and the strip's cancel out: with a width of 180, grade 3 lies at 180, and
    // the strip at -180 brings it to the middle.
    icon.anchoredPosition.x = -StripX(grade);
    m_dicFrontIcon[grade] = icon.Require<ShopPageCardFaceFrontCell>();
    m_dicFrontIcon[grade]->InitItem(grade);
  }
  m_nCurrentShowGrade = LastReachableGrade();
  strip.SetLocalPosition({StripX(m_nCurrentShowGrade), 0});
  RefreshArrows();
}

void ShopPageCardFace::OnCellRenderer(Node& cell, int index) {
  // Cards count from 1, grid cells from 0.
  cell.Require<ShopPageCardFaceCell>().SetFaceData(index + 1, m_nCurrentShowGrade);
}

void ShopPageCardFace::recvEnterPanelOver(int, const Halvo::Params& param) {
  // Waits until the shop panel itself has entered; the entry of another panel is ignored.
  if (shop_guides::HasEntered(param, eUIClassName::ShopPanel)) {
    shop_guides::OfferBuyCard(*m_view.m_buttonBuy);
  }
}

void ShopPageCardFace::onChangeFront(int step) {
  const int grade = m_nCurrentShowGrade + step;
  // A step beyond either end leaves the strip as it is and only refreshes the price.
  // BuyAnimationOver relies on this when the last grade is complete.
  if (grade > 0 && grade <= LastReachableGrade()) {
    // Ends a slide still under way, so quick taps do not leave two tweens pulling at the strip.
    tween::Kill(*m_view.m_goFrontIconParent);
    tween::MoveLocalX(*m_view.m_goFrontIconParent, StripX(grade), kStripSeconds);
    m_dicFrontIcon.at(m_nCurrentShowGrade)->RefreshStatus(false);
    m_nCurrentShowGrade = grade;
    // Reads the unlocking grade anew, so a grade that has just opened loses its lock here.
    m_dicFrontIcon.at(grade)->RefreshStatus(true);
    RefreshArrows();

    ScrollView& scroll = *m_view.m_gridTableView->m_ScrollRect;
    tween::Kill(scroll);  // the glide to a card just bought
    // Remaining momentum would carry the list away from the top set on the next line.
    scroll.StopMovement();
    scroll.content->anchoredPosition = {0, 0};
    RefreshGrid();
  }
  RefreshPrice();
}

void ShopPageCardFace::RefreshArrows() {
  // Before the end, the shown grade is below the one being unlocked, so the buy button is hidden
  // and the bag takes the centre. At the end the next arrow is hidden, and the centre stays free
  // for the price or the notice that all is bought.
  const bool atEnd = m_nCurrentShowGrade == LastReachableGrade();
  m_view.m_buttonPreviewIcon->node().SetActive(m_nCurrentShowGrade > 1);
  m_view.m_buttonNextIcon->node().SetActive(!atEnd);
  // The bag button stands in for whichever of the two is hidden.
  const Node& hidden = (atEnd ? m_view.m_buttonNextIcon : m_view.m_buttonBuy)->node();
  m_view.m_buttonBag->node().SetLocalPosition(hidden.LocalPosition());
}

void ShopPageCardFace::RefreshPrice() {
  const auto& data = DataManager::S();
  const int price = data.GetBuyCardFrontNeedCoin();
  m_view.m_goRedHint->SetActive(data.GetShopCardFacesHasNew());
  m_view.m_textFull->node().SetActive(price == 0 &&
                                      m_nCurrentShowGrade == DataManager::kSupremeGrade);
  m_view.m_textPrice->text = std::to_string(price);
  // With nothing left to unlock the right side is 0, which no shown grade equals, so the button
  // stays hidden.
  m_view.m_buttonBuy->node().SetActive(m_nCurrentShowGrade == data.GetUnlockingCardGroupGrade());
}

void ShopPageCardFace::RefreshGrid() { m_view.m_gridTableView->ForceUpdateList(); }

void ShopPageCardFace::onClickBag() {
  SFXMgr::S().Basic(BasicSound::OpenDialog);
  if (auto* bag = UIMgr::current()->OpenUIDialog<BagPanel>(eUIClassName::InGameBagDialog)) {
    // BagPanel reads the index in its first frame, so it is set right after opening.
    bag->SetForceOpenPageIndex(BagPanel::kCardFaces);
  }
}

void ShopPageCardFace::onClickBuyCardFace() {
  // Read once and passed along, because the price asked after the upgrade is that of the next
  // card.
  const int price = DataManager::S().GetBuyCardFrontNeedCoin();
  if (price == 0) {
    SFXMgr::S().Basic(BasicSound::Tap);
    if (auto* dialog = UIMgr::current()->OpenUIDialog<CommonDialog>(eUIClassName::CommonDialog)) {
      dialog->SetData("All cards are supreme grade!", {}, 0, true, false);
    }
  } else if (DataManager::S().CoinNum() < price) {
    SFXMgr::S().Basic(BasicSound::Tap);
    UIMgr::current()->OpenUIDialog(eUIClassName::CoinShopDialog);
  } else {
    SFXMgr::S().Effect(EffectSound::ReduceCoin);
    // BuyCard runs before the animation starts, so a reveal that is cut short loses neither the
    // card nor the payment.
    DoNewCardAnimation(BuyCard(price), price);
  }
}

void ShopPageCardFace::DoNewCardAnimation(int cardNo, int needCoin) {
  const auto& data = DataManager::S();
  // Skipping the reveal still needs the closing steps, which update the count, the coins and the
  // price.
  if (data.IsSkipBuyCardFace) return BuyAnimationOver(needCoin);

  auto& reveal = UIMgr::current()
                     ->OpenUIDialog(eUIClassName::CardFaceNewCardCommingDialog)
                     ->Require<ShopCardFaceNewCommingPanel>();
  // BuyCard has already raised the highest grade if this was its first card, so this is the icon
  // of the grade just bought.
  const Image& preview = m_dicFrontIcon.at(data.GetMaxCardGroupGrade())->GetCardUnlockBack();
  reveal.cardNo = cardNo;
  reveal.previewSprite = preview.sprite;
  reveal.animationStartPosition = preview.node().Position();
  reveal.animationEndPosition = Utils::GetWidgetWorldPoint(*m_view.m_gridTableView->viewPort);
  reveal.finishedCallback = Guard([this, needCoin] { BuyAnimationOver(needCoin); });
  // This callback brings the bought card into view and redraws the grid, which has shown the old
  // state until now. Card 1 is at index 0, card 52 at index 51.
  reveal.DoAnimation(Guard([this, cardNo] {
    m_view.m_gridTableView->Jump2Index(cardNo - 1);
    RefreshGrid();
  }));
}

void ShopPageCardFace::BuyAnimationOver(int needCoin) {
  auto& data = DataManager::S();
  // Before the strip may move on: the count is that of the highest grade, and the shown icon is
  // still that grade's. A finished grade thus reads 52/52 before the next one slides in.
  m_dicFrontIcon.at(m_nCurrentShowGrade)->RefreshCardCount();
  // The whole deck has the grade, so the next one is open and the strip steps to it.
  if (data.GetCardsOfMaxCardGroupGrade() == DataManager::kDeckSize) onChangeFront(1);
  Halvo::Send(Halvo::ePropertyMessage::ChangeCardFace);
  RefreshGrid();
  data.RefreshUICoinsAnimation(-needCoin);
  Run(shop_guides::OfferClose(
      {ConstData::eGuideStep::CloseShop, ConstData::eNewGuideStepVersion::CloseShopAgain}));
  RefreshPrice();
}

}  // namespace patience
