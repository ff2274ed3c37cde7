#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace patience {

class Button;
class DailySignCheckerCtrl;
class DailySignPaperAnimation;
class Text;

/// The seven notes of the sign-in. Today's is torn off and its coins are claimed with Done, doubled
/// after a video; opened again that day, it offers the video for the other half.
class DailySignDialog final : public Component {
 public:
  using CloseCallback = Action;

  struct Note {
    Ref<Node> root;
    Ref<Node> cover;
    Ref<DailySignPaperAnimation> paper;
    Ref<Node> reward;  // beneath the cover, with the four below
    Ref<DailySignCheckerCtrl> checkMark;
    Ref<Node> glow;
    Ref<Node> coins;
    Ref<Text> amount;
  };
  struct View {
    Ref<Button> doneButton;
    Ref<Button> videoButton;
    Ref<Node> m_goVideoIcon;
    Ref<Node> m_goCoinIcon;
    Ref<Button> m_buttonClose;
    Ref<Text> m_textNextRefreshTime;
    std::vector<Note> notes;  // day 1 first
  };

  explicit DailySignDialog(View view) : m_view(std::move(view)) {}

  /// `callback` runs after Done; the close button, which only a signed day has, does not call it.
  static void Show(int dayNO, CloseCallback callback);

  int currentDay = 0;  // of the cycle
  CloseCallback closeCallback;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

  void DrawNotes(int multiple);
  void SetUpButtons(int multiple);
  void RefreshCountdown();

  void Reveal();
  void TearOff();
  void ShowButtons();

  void onClickVideo();
  void videoDismiss(bool result);
  void onClickDone();
  void PayReward();
  void onClickClose();

  View m_view;
  std::optional<Note> m_currentNote;  // none while the clock stands before the last signing
  bool m_bWatchVideoSuccess = false;
  bool m_bAdGuide = false;  // the double is free
  bool m_bHasVideo = false;
  bool m_isShowTime = true;
};

Node& BuildDailySignDialog(Node& parent);

}  // namespace patience
