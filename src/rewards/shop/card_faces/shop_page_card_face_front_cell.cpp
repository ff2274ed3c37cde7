/*
 * Fills one tile of the grade strip and keeps its state. InitItem comes first, since it stores the
 * grade that RefreshStatus compares with the one being unlocked. After that the page calls
 * RefreshStatus when the middle of the strip changes and RefreshCardCount after a purchase.
 */
#include "rewards/shop/card_faces/shop_page_card_face_front_cell.h"

#include "data/progress/data_manager.h"
#include "engine/io/strings.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "gameflow/start/start_thumbnail_card.h"
#include "shell/res_mgr.h"

namespace patience {

void ShopPageCardFaceFrontCell::InitItem(int gradeLevel) {
  using Spider::CardDefine::Suit;
  using Spider::CardDefine::Value;
  m_nGradeLevel = gradeLevel;
  m_view.m_listThumbnailCards[0]->RefreshCardSprite(Suit::Spade, Value::King, gradeLevel);
  m_view.m_listThumbnailCards[1]->RefreshCardSprite(Suit::Heart, Value::Queen, gradeLevel);
  m_view.m_listThumbnailCards[2]->RefreshCardSprite(Suit::Club, Value::Jack, gradeLevel);
  GetCardUnlockBack().sprite = ResMgr::S().GetCardFrontUnlockedPreviewSprite(gradeLevel);
  GetCardUnlockBack().node().SetActive(false);

  const auto& data = DataManager::S();
  const int unlocking = data.GetUnlockingCardGroupGrade();
  // The same choice as the page makes for its starting grade, so exactly that tile begins framed.
  RefreshStatus(gradeLevel == (unlocking == 0 ? DataManager::kSupremeGrade : unlocking));
  // While grade 3 is being unlocked, grades 1 and 2 show the full 52/52 and grade 3 its own count.
  const bool complete = unlocking == 0 || gradeLevel < unlocking;
  ShowCount(complete ? DataManager::kDeckSize : data.GetCardsOfCardGroupGrade(gradeLevel));
}

void ShopPageCardFaceFrontCell::RefreshStatus(bool bCurrent) {
  const int unlocking = DataManager::S().GetUnlockingCardGroupGrade();
  m_view.m_imageFrame->node().SetActive(bCurrent);
  m_view.m_imageMask->node().SetActive(!bCurrent);
  m_view.m_imageSliderMask->node().SetActive(!bCurrent);
  // The grade being unlocked has no lock, nor has any once unlocking is 0.
  m_view.m_imageLocked->node().SetActive(unlocking != 0 && m_nGradeLevel > unlocking);
}

void ShopPageCardFaceFrontCell::RefreshCardCount() {
  // Fits only the tile of the highest grade, so the page calls it before moving the strip on.
  ShowCount(DataManager::S().GetCardsOfMaxCardGroupGrade());
}

Image& ShopPageCardFaceFrontCell::GetCardUnlockBack() const {
  return *m_view.m_imageCardUnlockBack;
}

void ShopPageCardFaceFrontCell::ShowCount(int count) {
  m_view.m_textCount->text = fmt::format("{}/{}", count, DataManager::kDeckSize);
  // Without the cast the integer division would give 0 until the deck is complete; 13 of 52 gives
  // 0.25.
  m_view.m_sliderCount->SetValue(static_cast<float>(count) / DataManager::kDeckSize);
}

}  // namespace patience
