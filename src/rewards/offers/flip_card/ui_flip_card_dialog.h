#pragma once

#include <array>

#include "engine/draw/sprite.h"
#include "services/ads/banners/vo_dialog.h"

namespace patience {

class Button;
class Image;
class Text;
class UIAdRewardCard;

/// Shows five coin cards, shuffles them face down, and pays the one that the player picks, with an
/// interstitial before the claim. It pauses the game.
class UIFlipCardDialog final : public VoDialog {
 public:
  static constexpr int kCardCount = 5;
  template <class T>
  using PerCard = std::array<T, kCardCount>;
  using CloseCallback = Action;

  static constexpr PerCard<int> kAdRewardValueDefine{25, 50, 75, 100, 125};
  /// By the day's claims so far: which of the values each slot gets.
  static constexpr std::array<PerCard<int>, 3> kAdRewardOrderDefine{
      {{4, 0, 2, 1, 3}, {2, 0, 1, 0, 1}, {2, 0, 0, 0, 1}}};

  struct View {
    PerCard<Ref<UIAdRewardCard>> m_cards;  // by slot; the shuffle reorders them
    PerCard<Sprite> m_spriteAdRewards;     // by value
    Ref<Node> m_rtTitle;
    Ref<Button> m_closeButton;
    Ref<Button> m_claimButton;
    Ref<Image> m_imageClaimMask;
    Ref<Image> m_imageClaimLight;
    Ref<Text> m_textClickHint;
  };

  explicit UIFlipCardDialog(View view) : m_view(std::move(view)) {}

  // Set by the opener.
  CloseCallback closeCallback;
  int interstitialADID = 0;

  /// Notes where everything belongs and puts it out of sight.
  void InitUI();
  void StartAppearAnimation();
  void OnClickedCard(UIAdRewardCard& picked);
  void OnClickClose();
  void OnClickClaim();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  Routine DealCards();
  void ShowTitle();
  void GatherCards();
  void ShuffleCards();
  void InvitePick();
  void PresentCard(UIAdRewardCard& card);
  void OfferClaim();

  View m_view;
  PerCard<int> m_adRewards{};
  PerCard<Sprite> m_usingSpriteAdRewards;
  Vec2 m_titleOriginalPisition{0, 0};
  PerCard<Vec2> m_cardOriginalPositions{};
  PerCard<float> m_cardOriginalScales{};
  int m_reward = 0;
};

Node& BuildFlipCardDialog(Node& parent);

}  // namespace patience
