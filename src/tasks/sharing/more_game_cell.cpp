/*
 * Fills one cell of the games list and reports to TsCB when it is presented and when it is tapped.
 * Whichever button is in use, the tap ends in OnClickButtonOpen, which reports the copy of the
 * item kept by InitData.
 */
#include "tasks/sharing/more_game_cell.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/ads/facades/ts_cb.h"
#include "shell/sfx_mgr.h"
#include "tasks/sharing/local_picture.h"

namespace patience {

void MoreGameCell::InitData(const TsCBItemMoreGame& itemData, bool bShowButtonFree) {
  constexpr float kIconDrop = 10;
  m_pItemData = itemData;
  m_view.m_textName->text = itemData.Name.value_or("");
  m_view.m_textName->outline = bShowButtonFree ? kWhite : kClear;
  m_view.m_goShadow->SetActive(bShowButtonFree);
  m_view.m_buttonFree->node().SetActive(bShowButtonFree);
  m_view.m_buttonOpen->SetEnabled(!bShowButtonFree);
  (bShowButtonFree ? m_view.m_buttonFree : m_view.m_buttonOpen)
      ->onClick.Add(this, &MoreGameCell::OnClickButtonOpen);
  // The move is relative and the listener above is added afresh, so a second InitData would lower
  // the icon by another 10 and answer each tap twice.
  if (!bShowButtonFree) m_view.m_imageIcon->node().anchoredPosition.y -= kIconDrop;

  // The blank stands in until the file is read, and stays if the load answers with no sprite.
  ShowIcon({});
  LoadLocalPicture(this, itemData.LocalImagePath.value_or(""),
                   [this](const Sprite& icon) { ShowIcon(icon); });
  TsCB::OnMoreGameItemDidPresent(m_pItemData);
}

void MoreGameCell::ShowIcon(const Sprite& icon) {
  m_view.m_imageIcon->sprite = icon;
  m_view.m_imageIcon->node().SetActive(static_cast<bool>(icon));
  m_view.m_goBlank->SetActive(!icon);
}

void MoreGameCell::OnClickButtonOpen() {
  SFXMgr::S().Basic(BasicSound::Tap);
  TsCB::OnMoreGameItemDidClick(m_pItemData);
}

}  // namespace patience
