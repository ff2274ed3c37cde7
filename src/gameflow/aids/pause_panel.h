#pragma once

#include "framework/ui_class_name.h"
#include "services/ads/banners/vo_bbanner_dlg.h"

namespace patience {

class Button;
class Image;
class Text;

/// The page that covers the game when the app comes back, or when the back key is pressed. It has
/// the sound switch, a video for coins and room for a big banner. Game time stands still under it.
/// Its second id, `PauseIOSPanel`, is the same page opened as a dialog, with no way to quit.
class PausePanel final : public VoBbannerDlg {
 public:
  struct View {
    Ref<Image> m_rawImageBG;
    Ref<Node> m_goPauseTitle;
    Ref<Node> m_goQuitTitle;
    Ref<Image> m_imageAD;       // the big banner's area, and its placeholder
    Ref<Button> m_buttonSound;  // holds "SwitchBG", which holds "ImageSwitch"
    Ref<Button> m_buttonStart;
    Ref<Button> m_buttonQuit;
    Ref<Node> m_goBottomBarEnable;
    Ref<Button> m_buttonWatchVideo;
    Ref<Text> m_textWatchReward;
    Ref<Node> m_goBottomBarDisable;
    Ref<Text> m_textWatchRewardDisable;
    Ref<Node> m_goWatchResultDialog;
    Ref<Image> m_imageRewardIcon;
    Ref<Text> m_textRewardCount;
    Ref<Text> m_textContent;
    Ref<Button> m_buttonDone;
  };

  explicit PausePanel(View view) : m_view(std::move(view)) {}

  /// Where the big banner goes.
  const Node& BannerArea() const;

  enum class PanelType { Pause, Quit };
  static constexpr int kVideoCoins = 100;

  /// False when a splash ad is shown in its place.
  static bool Show(PanelType panelType);
  /// Closes it and lets game time run again.
  static void ForceClose();

  PanelType panelType = PanelType::Pause;
  /// The id it was opened under, and so closes under.
  Halvo::eUIClassName screenId = Halvo::eUIClassName::PausePanel;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  /// Lets game time run again and closes the page opened under `id`.
  static void CloseAs(Halvo::eUIClassName id);
  void ShowAds();
  void RefreshSoundSwitch();
  void ShowVideoResult(bool success);
  /// Keeps the big banner away from the start of a video until its result has been seen.
  void HoldBigBanner(bool hold);

  void onClickSound();
  void onClickStart();
  void onClickWatchVideo();
  void onClickDone();
  void OnVideoOver(bool completed);

  View m_view;
  bool m_isWatchedVideo = false;
  bool m_holdsBanner = false;
  bool m_holdsBigBanner = false;
};

Node& BuildPausePanel(Node& parent);
Node& BuildPauseIOSPanel(Node& parent);

}  // namespace patience
