#pragma once

#include "engine/scene/node.h"

namespace patience {

class Button;
class Image;
class Text;
namespace Halvo {
class Params;
}

/// The bar at the bottom, with a group of buttons for the home screen and one for a running game.
/// In the newer flow the home group is an overlay over the game.
class BottomPanel final : public Component {
 public:
  /// Each flow has only some of the buttons.
  struct View {
    // The home group:
    Ref<Node> m_goShowInMenu;
    Ref<Button> m_goMenuBg;
    Ref<Button> m_buttonPlay;
    Ref<Text> m_textPicPlay;
    Ref<Button> m_buttonRePlay;
    Ref<Button> m_buttonClose;
    Ref<Button> m_buttonDailyChallenge;
    Ref<Node> m_imageDailyChallengeRedHint;
    Ref<Button> m_buttonShop;
    Ref<Node> m_imageShopRedHint;

    // The in-game group:
    Ref<Node> m_goShowInGame;
    Ref<Button> m_buttonUndo;
    Ref<Button> m_buttonHint;
    Ref<Image> m_imageHintIcon;
    Ref<Image> m_imageHintLight;
    Ref<Node> m_spineFinger;
    Ref<Button> m_buttonSettings;
    Ref<Node> m_goSettingRedHint;
    Ref<Button> m_buttonNewGame;
    Ref<Button> m_buttonBag;
    Ref<Node> m_spineFingerBag;
    Ref<Button> m_buttonMagic;
    Ref<Button> m_buttonPause;
  };

  explicit BottomPanel(View view) : m_view(std::move(view)) {}

  /// Null while the bar is not open.
  static BottomPanel* Find();

  /// Whether the home group is up.
  bool ShowsMenu() const { return m_view.m_goShowInMenu->ActiveSelf(); }
  Button& playButton() const { return *m_view.m_buttonPlay; }

  void ForceHideInGame();
  void ForceHideAll();
  /// In a game, lets the in-game group appear anew.
  void Reactive();
  /// Offers the guide's steps that are due at home; true when the home queue must wait for one.
  bool ProcessBackToHomeGuide();
  /// Points at the bag while it has something new, until it has once been opened so.
  void BagFingerHint();

  void onClickUndo();
  void onTriggerPress(bool bStartPress);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  void recvChangeStatus(int key, const Halvo::Params& param);
  void recvPanelCountChanged();
  void recvClosePanel(int key, const Halvo::Params& param);
  void recvTriggerAutoHint(int key, const Halvo::Params& param);
  void AnimateOverlay(bool open);
  void OrderButtonsForHand();
  void RefreshShopRedHint();
  void RefreshSettingRedHint();
  void StopHintGlow();

  void onClickPlay();
  void onClickRePlay();
  void onClickNewGame();
  void onClickClose();
  void onClickDailyChallenge();
  void onClickShop();
  void onClickSettings();
  void onClickBag();
  void onClickHint();
  void onClickMagic();
  void onClickPause();

  View m_view;
};

/// The template for the flow in force.
Node& BuildBottomPanel(Node& parent);

}  // namespace patience
