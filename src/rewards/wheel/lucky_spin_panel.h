#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/node.h"

namespace patience {

class Button;
class Image;
class Text;
class WheelLamps;

/// The lucky wheel, on each of its three screens. It turns until the player stops it; the prize is
/// drawn then, the wheel slows down on to it, and the claim pays it.
class LuckySpinPanel final : public Component {
 public:
  enum class LuckySpinType {
    InMenuToGetCoins,  // a few times a day, with an interstitial
    InGameToGetCoins,  // turns from the start, and a video stops it
    RetainBonus,       // the server's, for a returning player
  };
  enum class WheelStatus { Prepare, SpeedUp, LoopRoating, SpeedDown, Stop };
  using CloseCallback = Action;

  struct View {
    Ref<Button> m_mainButton;
    Ref<Text> m_buttonText;
    Ref<Text> m_remainTimesText;
    Ref<Node> m_wheelObject;
    Ref<WheelLamps> m_lamps;
    Ref<Image> m_imageClaimMask;
    Ref<Node> m_imageBonusContainer;
    Ref<Image> m_imageLight;
    Ref<Node> m_stage;  // all that the claim mask dims
    // Only in game:
    Ref<Button> m_closeButton;
    Ref<Image> m_imageBackdrop;
  };

  LuckySpinPanel(LuckySpinType type, View view) : luckySpinType(type), m_view(std::move(view)) {}

  /// Whether the menu wheel is on offer.
  static bool IsLuckySpinOn();
  /// Lets the in-game wheel's next stop do without its video.
  void SetForceToGuideFree() { m_bAdGuide = InGame(); }
  void OnMainButtonClicked();
  void OnCloseButtonClicked();

  const LuckySpinType luckySpinType;
  // Set by the opener.
  CloseCallback closeCallback;
  int videoADID = 0;
  /// The in-game wheel was stopped, by a video or for free.
  bool isWatchedVideo = false;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

  bool InGame() const { return luckySpinType == LuckySpinType::InGameToGetCoins; }
  bool InMenu() const { return luckySpinType == LuckySpinType::InMenuToGetCoins; }
  /// The in-game wheels stopped so far, which choose its chances.
  static int claimCount();
  static void set_claimCount(int value);
  void ChoosePrizes();

  /// `name` is the button's own, in plain English.
  void LabelMainButton(std::string name, std::string text);
  void ShowMainButton(Action shown = {});
  void HideMainButton();

  void Spin();
  void BeginSpeedUp();
  void EndSpeedUp();
  void AskToStop();
  void OnVideoResult(bool completed);
  void BeginStop();
  void SlowDown();
  void EndStop();
  void PresentPrize();
  void Claim();
  void PlayCloseAnimation();
  void Close();

  View m_view;
  float wheelMaxSpeed = 180;  // degrees a second
  float speedUpDuration = 0.8f;
  // Empty when the server's prizes are unusable.
  std::vector<int> m_bonusNum;
  std::vector<int> m_weights;
  std::vector<Ref<Text>> m_allBonusText;  // each in its segment's group

  WheelStatus m_wheelStatus = WheelStatus::Prepare;
  float m_wheelCurrentSpeed = 0;
  float m_wheelStopBeganRotation = 0;
  float m_wheelStopNeededRotationAngle = 0;
  float m_wheelStopPassedTime = 0;
  int m_bonusIndex = -1;
  Ref<Node> m_bonusContainer;  // the won segment's group
  bool m_bAdGuide = false;
  bool m_isTriggerBlock = false;
};

Node& BuildLuckySpinPanel(Node& parent);
Node& BuildInGameSpinDialog(Node& parent);
Node& BuildRetainLuckySpinDialog(Node& parent);

}  // namespace patience
