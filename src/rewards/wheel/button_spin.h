#pragma once

#include "engine/core/run_static.h"
#include "rewards/offers/offer_button.h"

namespace patience {

class Animator;
class Button;

/// Slides in to offer the wheel that a video stops. In the menu it looks for a video by itself; in
/// a game the table brings it up.
class ButtonSpin final : public OfferButton {
 public:
  struct View {
    Ref<Text> m_textPolicyInfo;
    Ref<Button> m_contentGameObject;
    Ref<Animator> m_animator;
    Ref<Text> m_textMainCountdown;
    Ref<Text> m_textSubCountdown;
  };

  ButtonSpin(Position where, View view);

  /// Null while there is none.
  static ButtonSpin* spinInGame() { return s_inGameSpinInstance->Get(); }
  /// Whether the player has seen the table's reward box turn into this button.
  static bool IsShowedBoxToSpinAnimation();
  /// Whether the one-time guide to a free spin is due. The tables then offer the button early.
  static bool IsFreeSpinGuideDue();
  static void SetSpinPanelInGameIsShowed();

  /// Shows the button now. The first time that the guide is due, the wheel will stop for free.
  void Active();
  bool IsAvailable() const;
  void Freeze() override;
  void ShowSpinButton();
  /// The time is only a label: nothing counts it down.
  void RefreshCountdown(double seconds);
  void PlayAnimation();
  void StopAnimation();
  void OnClickButton();
  /// Asks the table to make its offer again.
  void SendReactiveMessage();
  void OnAdFillChanged(AdFillType adType) override;
  void CheckTestInfo() override;

  bool forceToGuideFree = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  void Active(bool directly);
  void QueryIsExist();
  void Switch(bool on);
  void SetShown(bool shown);
  Vec2 OutOfView() const;
  /// How often the button was enabled since it was last shown.
  int EnableCount() const;
  void SetEnableCount(int count);

  static inline RunStatic<Ref<ButtonSpin>> s_inGameSpinInstance;

  View m_view;
  float m_time = 0;  // since the last look for a video
  float m_queryInterval = 0;
};

}  // namespace patience
