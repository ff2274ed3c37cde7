/*
 * Steps the bonus box through its clips: the multiple picks one of two, the clips' signals come
 * back here, and the last signal starts the waiting loop and tells the owner. `SetData` has to
 * come before the signals, since it sets both the multiple and the callback.
 */
#include "gameflow/win/result/result_bonus_box_behaviour.h"

#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameflow/win/result/coin_multiple.h"
#include "shell/res_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {

void ResultBonusBoxBehaviour::SetData(int nMultiples, Action onAnimatorOver) {
  m_nMultiples = nMultiples;
  m_callBackkOnAnimatorOver = std::move(onAnimatorOver);
  for (const auto& icon : m_view.m_imageRewardIcons) {
    icon->sprite = ResMgr::S().GetCoinIcon();
    icon->SetNativeSize();
  }
  m_view.m_textBaseCount->text = std::to_string(kWinCoins);
  m_view.m_textRewardCount->text = WinCoinsText(1);
}

// A multiple of 5 takes the first name, and any other takes the second.
void ResultBonusBoxBehaviour::Play(const char* forFive, const char* forSeven) {
  node().Require<Animator>().Play(m_nMultiples == kNormalMultiple.times ? forFive : forSeven);
}

void ResultBonusBoxBehaviour::AppearOverCallBack() {
  Play("ResultBonusBox1Turn4", "ResultBonusBox1Turn6");
}

void ResultBonusBoxBehaviour::ScaleNumberCallBack(int nScaleTime) {
  // The end step is -1 and must be caught before it is used as a multiple, or the sum would turn
  // negative.
  if (nScaleTime == kCountOver) {
    Play("ResultBonusBoxWaiting1", "ResultBonusBoxWaiting2");
    if (m_callBackkOnAnimatorOver) m_callBackkOnAnimatorOver();
  } else {
    SFXMgr::S().Effect(EffectSound::KnockSeal);
    m_view.m_textRewardCount->text = WinCoinsText(nScaleTime);
  }
}

}  // namespace patience
