/*
 * Runs a dialog whose poster is one large button, with a close button beside it. Show opens it and
 * hands over two callbacks, which the taps use up. A tap on the poster closes the dialog, runs the
 * click callback and leaves the close callback to the manager for a second later; the close button
 * runs the close callback first and then closes.
 */
#include "tasks/sharing/cross_promotion_dialog.h"

#include "data/storage/vo_resources_loader.h"
#include "data/vo_const.h"
#include "engine/io/localisation.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "shell/screens/ui_mgr.h"
#include "tasks/sharing/local_picture.h"

namespace patience {
namespace {

constexpr float kSecondsToReachTheStore = 1;

Sprite ShippedPoster() {
  return VoResourcesLoader::GetInstance().LoadAsset<Sprite>(VoConst::kABCrossPromotion,
                                                            "cb_pondarvelmiso_en");
}

}  // namespace

void CrossPromotionDialog::Show(NoArgsCallback clickCallback, NoArgsCallback closeCallback) {
  auto* dialog =
      UIMgr::current()->OpenUIDialog<CrossPromotionDialog>(eUIClassName::CrossPromotionDialog);
  // If the dialog does not open, neither callback is kept or run.
  if (!dialog) return;
  dialog->m_clickCallback = std::move(clickCallback);
  dialog->m_closeCallback = std::move(closeCallback);
}

void CrossPromotionDialog::OnCreate() {
  m_view.m_mainButton->onClick.Add(this, &CrossPromotionDialog::OnClickMain);
  m_view.m_closeButton->onClick.Add(this, &CrossPromotionDialog::OnClickClose);
}

void CrossPromotionDialog::OnFirstFrame() { m_view.m_posterImage->sprite = ShippedPoster(); }

void CrossPromotionDialog::_UpdateSpriteWithLocalFile() {
  const auto file = fmt::format("cb_pondarvelmiso_{}.jpg", Languages().CurrentLanguageTag());
  LoadLocalPicture(this, (Application::DataFolder() / file).string(), [this](const Sprite& poster) {
    // A file that is missing or is not a picture arrives here as an empty sprite, which tests
    // false and brings back the shipped poster.
    m_view.m_posterImage->sprite = poster ? poster : ShippedPoster();
  });
}

void CrossPromotionDialog::OnClickMain() {
  Close();
  CallOnce(m_clickCallback);
  // The manager keeps the delayed call, which would end with this dialog.
  if (m_closeCallback) UIMgr::current()->After(kSecondsToReachTheStore, std::move(m_closeCallback));
}

void CrossPromotionDialog::OnClickClose() {
  CallOnce(m_closeCallback);
  Close();
}

void CrossPromotionDialog::Close() {
  // Both buttons go dead together, so that a second tap while the dialog is closing cannot start
  // the other handler as well.
  m_view.m_mainButton->interactable = m_view.m_closeButton->interactable = false;
  UIMgr::current()->CloseUIDialog(eUIClassName::CrossPromotionDialog);
}

}  // namespace patience
