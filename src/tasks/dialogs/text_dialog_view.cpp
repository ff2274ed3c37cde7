/*
 * Builds the speech bubble's node tree and the three clips that open, switch and shut it.
 * BuildTextDialog lays out one button with its shadow, paper, badge and label, then hands the
 * label's typewriter, the animator and the button to TextDialog. From then on the clips drive that
 * class through the signals they raise.
 */
#include "engine/anim/animator.h"
#include "engine/ui/kit/kit.h"
#include "shell/widgets/ui_text_type_writer.h"
#include "tasks/dialogs/text_dialog.h"

namespace patience {
namespace {

constexpr float kOpenSeconds = 0.25f;
constexpr float kShutSeconds = 0.15f;

Animator& Animate(Node& root, Node& bubble) {
  // The signal comes at 0.15 s, just as the scale reaches 0. In "Switch" this is when PrepareText
  // runs, so the text changes while the bubble can't be seen.
  const auto shut = [&](const char* signal) {
    return Clip()
        .Scale(bubble, {{0, 1}, {kShutSeconds, 0, Ease::InQuad}})
        .Signal(kShutSeconds, signal);
  };
  return root.Add<Animator>()
      .Add("Appear", Clip()
                         .Scale(bubble, {{0, 0}, {kOpenSeconds, 1, Ease::OutBack}})
                         .Signal(kOpenSeconds, TextDialog::kAppeared))
      .Add("Switch", shut(TextDialog::kCollapsed).Then("Appear"))
      .Add("Disappear", shut(TextDialog::kDisappeared));
}

}  // namespace

Node& BuildTextDialog(Node& parent) {
  Node& root = kit::Group(parent, place::Fill(), "TextDialog");
  root.Add<Canvas>(SortingLayer::PopupLayer);

  // It stands clear of the hint area's line of deal and games, which shows beneath it.
  Button& bubble = kit::BareButton(root, place::Bottom(0, 244, 592, 176), "Next");
  bubble.feedback = 0.3f;
  bubble.dimWhenNotInteractable = false;
  kit::Shadow(bubble.node(), place::Fill(), theme::kDialogCorner);
  kit::Box(bubble.node(), place::Fill(), theme::kPaper, theme::kDialogCorner);
  // A corner of 40 is half the side of 80, which makes the badge round.
  Node& badge = kit::Box(bubble.node(), place::Left(64, 0, 80, 80), theme::kAction, 40).node();
  kit::Icon(badge, place::Sized(52, 52), "hint");
  Text& text = kit::Label(bubble.node(), place::Fill(124, 12, 24, 12), {.align = TextAlign::Left});

  root.Add<TextDialog>(TextDialog::View{
      .m_text = text.node().Add<UITextTypeWriter>(),
      .m_animator = Animate(root, bubble.node()),
      .m_mainPanelButton = bubble,
  });
  return root;
}

}  // namespace patience
