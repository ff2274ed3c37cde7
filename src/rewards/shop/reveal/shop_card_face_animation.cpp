/*
 * Dresses the flipping card on its first frame and times its sounds, so cardNo and previewSprite
 * must be set by then.
 */
#include "rewards/shop/reveal/shop_card_face_animation.h"

#include "data/progress/data_manager.h"
#include "rewards/shop/shop_card_face.h"
#include "shell/cards/card_helper.h"
#include "shell/sfx_mgr.h"

namespace patience {
namespace {

// Counted from the card's first frame, not from the start of the clip: 1.8 is the 0.6 seconds of
// the fly-in plus the 1.2 at which the face turns up.
constexpr std::pair<float, EffectSound> kSoundsBySecond[] = {{0.55f, EffectSound::GetCardFace},
                                                             {1.8f, EffectSound::UseMagicWand},
                                                             {4.7f, EffectSound::KnockSeal}};

}  // namespace

void ShopCardFaceAnimation::OnFirstFrame() {
  for (const auto& cue : kSoundsBySecond) {
    After(cue.first, [sound = cue.second] { SFXMgr::S().Effect(sound); });
  }
  ShopCardFace& face = BuildShopCardFace(*m_view.m_cardFaceContainerObj, place::Fill());
  face.cardInfo = CardHelper::Num2CardInfoForShopCardFace(cardNo).value();
  face.Reload();
  m_view.m_cardBackObj->sprite = DataManager::S().GetSelectedCardBackSprite();
  m_view.m_imagePreview->sprite = previewSprite;
}

void ShopCardFaceAnimation::ForceSkip() {
  CancelCalls();
  // The clip may have left the face squeezed to no width.
  m_view.m_cardFaceContainerObj->SetScale(1);
  m_view.m_cardFaceContainerObj->SetActive(true);
}

}  // namespace patience
