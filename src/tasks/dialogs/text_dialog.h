#pragma once

#include <string>

#include "engine/scene/node.h"

namespace patience {

class Animator;
class Button;
class UITextTypeWriter;

/// The tutorial's speech bubble. It types its text out, stays from step to step, and leaves the
/// table free to be played.
class TextDialog final : public Component {
 public:
  using NoArgsCallback = Action;

  struct View {
    Ref<UITextTypeWriter> m_text;
    /// Its clips raise the three signals below; "Switch" collapses the bubble and opens it again.
    Ref<Animator> m_animator;
    Ref<Button> m_mainPanelButton;
  };
  static constexpr auto kAppeared = "FrameEventAppearFinished";
  static constexpr auto kCollapsed = "FrameEventCollapseFinished";
  static constexpr auto kDisappeared = "FrameEventDisappearFinished";

  explicit TextDialog(View view) : m_view(std::move(view)) {}

  /// Opens the bubble, or switches the open one to this text. `textDone` runs when all of it is
  /// shown, which a tap hastens; `next` runs at a tap after that.
  static void ShowText(std::string text, NoArgsCallback next, NoArgsCallback textDone);
  /// Always at once.
  static void Close(bool quitWithAnimation = false);

 private:
  void OnCreate() override;

  void Switch();
  void PrepareText();
  void OnClickMainPanel();
  void FrameEventAppearFinished();
  void FrameEventCollapseFinished() { PrepareText(); }
  void FrameEventDisappearFinished() { Close(); }

  View m_view;
  std::string content;
  NoArgsCallback nextCallback;
  NoArgsCallback textDoneCallback;
};

Node& BuildTextDialog(Node& parent);

}  // namespace patience
