/*
 * Builds the two stages of the reward animation, a gift box that opens and a wheel with rays, and
 * gives both to PopBreakDialog. They start inactive, and the dialog switches them on in turn, so
 * the clip lengths here have to fit its timing.
 */
#include "engine/anim/animator.h"
#include "gameflow/aids/pop_break_dialog.h"
#include "gameflow/effects/ornaments.h"

namespace patience {

Node& BuildPopBreakDialog(Node& parent) {
  // No backdrop: the player goes on playing under it.
  Node& root = kit::Group(parent, place::Fill(), "PopBreakDialog");
  root.Add<Canvas>(SortingLayer::PopupLayer);

  Node& box = kit::Group(root, place::Sized(96, 96), "PopBox");
  ornaments::Rays(box, place::Sized(200, 200));
  Node& closed = kit::Picture(box, place::Fill(), "items/gift_closed").node();
  Node& open = kit::Picture(box, place::Fill(), "items/gift_open").node();
  // The clip lasts 1 s, as long as the dialog shows the box. At 0.7 the closed gift vanishes and
  // two opacity keys at that same moment make the open one appear in a single step.
  box.Add<Animator>().Add(
      "Open", Clip()
                  .Scale(box, {{0, 0.7f}, {0.3f, 1.1f, Ease::OutBack}, {0.7f, 1.1f}, {1, 1.35f}})
                  .Rotation(closed, {{0.2f, 0}, {0.3f, 12}, {0.42f, -12}, {0.54f, 10}, {0.7f, 0}})
                  .Shown(closed, 0, 0.7f)
                  // unseen until then, so that its picture is ready
                  .Opacity(open, {{0.7f, 0}, {0.7f, 1}}));
  box.SetActive(false);

  Node& spin = kit::Group(root, place::Sized(96, 96), "PopSpin");
  Node& light = kit::Picture(spin, place::Sized(200, 200), "items/rays", theme::kGold).node();
  Node& wheel = kit::Picture(spin, place::Fill(), "items/wheel_small").node();
  auto& showOff = spin.Add<Animator>();
  showOff.Add("ShowOff", Clip()
                             .Scale(wheel, {{0, 1}, {0.3f, 2, Ease::OutBack}, {0.7f, 2}, {1.2f, 1}})
                             .Scale(light, {{0, 1}, {0.3f, 2.2f}, {0.7f, 2.2f}, {1.2f, 0}})
                             .Rotation(light, {{0, 0}, {1.2f, -90, Ease::Linear}}));
  // Held back until the wheel has reached the middle, when the dialog enables it. By 1.2 s the
  // rays have shrunk away and the wheel is back to its own size.
  showOff.SetEnabled(false);
  spin.SetActive(false);

  root.Add<PopBreakDialog>(PopBreakDialog::View{.m_goPopBox = box, .m_goPopSpin = spin});
  return root;
}

}  // namespace patience
