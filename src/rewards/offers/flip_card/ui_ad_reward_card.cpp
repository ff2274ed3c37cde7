/*
 * Turns, floats and lights up one card for a dialog that decides when. A flip squashes the content
 * node, swaps its sides while it is thin and stretches it again, so the side in view depends on
 * how many flips have run since SetData. Flips and drift work on the content and leave the card's
 * own node free for the dialog to move. A flip about an edge displaces the content's pivot, and
 * Drift puts it back.
 */
#include "rewards/offers/flip_card/ui_ad_reward_card.h"

#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/sfx_mgr.h"

namespace patience {
namespace {

constexpr float kHalfFlipSeconds = 0.25f;
constexpr float kEdgeOnScale = 0.2f;
constexpr float kFlipSoundDelay = 0.1f;
// The last corner repeats the first, so a round includes a rest of one second there. Cards start
// at the entry of their index and so float out of step.
constexpr Vec2 kDriftTargets[] = {{4, 4}, {4, -4}, {-4, -4}, {-4, 4}, {4, 4}};
constexpr int kDriftSteps = std::size(kDriftTargets);
constexpr float kFirstDriftSeconds = std::numbers::sqrt2_v<float> * 1.3f * 0.5f;
constexpr float kFlashDelay = 0.51f;

}  // namespace

void UIAdRewardCard::OnFirstFrame() {
  ActiveClick(false);
  m_view.m_buttonMain->onClick.Add(this, &UIAdRewardCard::OnClickMainButton);
  m_view.m_imageLight->node().SetActive(false);
}

void UIAdRewardCard::SetData(int index, bool isOpen, int coins, const Sprite& rewardIcon,
                             ClickCallback clickCallback) {
  m_index = index;
  m_view.m_imageRewardIcon->sprite = rewardIcon;
  m_view.m_imageRewardIcon->SetNativeSize();
  m_view.m_textRewardValue->text = std::to_string(coins);
  m_clickCallback = std::move(clickCallback);
  ShowSide(isOpen);
}

void UIAdRewardCard::ShowSide(bool isOpen) {
  m_isOpen = isOpen;
  m_view.m_rtCardFront->SetActive(isOpen);
  m_view.m_rtCardBack->SetActive(!isOpen);
}

void UIAdRewardCard::Filp(float flipPosition, float delay) {
  Node& content = *m_view.m_rtContent;
  content.pivot = {0.5f, flipPosition};
  // Moving the pivot alone would make the card jump, so its position shifts by the same share of
  // its height: 0.9 on a height of 220 gives 0.4 * 220 = 88. The sum holds only if the pivot was
  // central before.
  content.anchoredPosition.y += (flipPosition - 0.5f) * content.Size().y;
  tween::Scale(content, {1, kEdgeOnScale}, kHalfFlipSeconds)
      .SetEase(Ease::InSine)
      .SetDelay(delay)
      .OnStart(this, [this] { After(kFlipSoundDelay, [this] { PlayFlipSound(); }); })
      .OnComplete(this, [this] {
        ShowSide(!m_isOpen);
        tween::Scale(*m_view.m_rtContent, 1, kHalfFlipSeconds).SetEase(Ease::OutSine);
      });
}

void UIAdRewardCard::PlayFlipSound() { SFXMgr::S().Effect(EffectSound::FlipADCard); }

// The index in the id lets a tap stop one card's drift while the others go on.
std::string UIAdRewardCard::DriftId() const {
  return "AdRewardCardAction1_" + std::to_string(m_index);
}

void UIAdRewardCard::Drift() {
  m_view.m_rtContent->pivot = {0.5f, 0.5f};
  m_view.m_rtContent->anchoredPosition = {0, 0};
  const auto move = [this](int step, float seconds) {
    return tween::MoveAnchored(*m_view.m_rtContent, kDriftTargets[(m_index + step) % kDriftSteps],
                               seconds);
  };
  move(0, kFirstDriftSeconds).SetEase(Ease::InSine).SetId(DriftId()).OnComplete(this, [this, move] {
    // Steps 1 to 5 end on the corner where the first move ended, so the loop closes without a
    // jump: card 1 goes to entry 1, then round by 2, 3, 4, 0 and 1.
    const Tween round = tween::Sequence(*this).SetLoops(Tween::kForever).SetId(DriftId());
    for (int step = 1; step <= kDriftSteps; ++step)
      round.Append(move(step, 1).SetEase(Ease::Linear));
  });
}

void UIAdRewardCard::Flash() {
  // A flip without delay takes 0.5 s, so the light comes on just after it.
  After(kFlashDelay, [this] {
    m_view.m_imageLight->color = kWhite.WithAlpha(0);
    m_view.m_imageLight->node().SetActive(true);
    tween::Fade(*m_view.m_imageLight, 1, 1).OnComplete(this, [this] {
      tween::Fade(*m_view.m_imageLight, 0.5f, 1)
          .SetEase(Ease::Linear)
          .SetLoops(Tween::kForever, LoopType::Yoyo)
          .SetId("AdRewardCardAction2_" + std::to_string(m_index));
    });
  });
}

void UIAdRewardCard::ActiveClick(bool active) { m_view.m_buttonMain->interactable = active; }

void UIAdRewardCard::OnClickMainButton() {
  tween::KillById(DriftId());
  if (m_clickCallback) m_clickCallback(*this);
}

}  // namespace patience
