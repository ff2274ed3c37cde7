/*
 * Builds the nodes of the level-up dialog and hands the references to its component, which fills
 * in the text and the trophies on its first frame.
 */
#include "engine/anim/animator.h"
#include "gameflow/bars/level_display.h"
#include "gameflow/effects/ornaments.h"
#include "gameflow/win/level_up_dialog.h"

namespace patience {

Node& BuildLevelUpDialog(Node& parent) {
  auto frame = kit::Dialog(parent, {.name = "LevelUpDialog"});
  LevelUpDialog::View view;
  ornaments::RibbonTitle(frame, "Level Up!");

  Node& stage =
      kit::Box(frame.body, place::Wide(340), theme::kFeltDark, theme::kButtonCorner).node();
  // The rays are 440 by 440 and reach past the stage, which is 340 high, so the mask cuts them at
  // its edge.
  stage.Add<Mask>();
  constexpr float kNewX = 96;
  ornaments::Rays(stage, place::Center(kNewX, 16, 440, 440));
  view.m_imageLastTrophy = AddTrophy(stage, {-160, -16}, 0.66f);
  view.m_imageLastTrophy->node().opacity = 0.8f;
  kit::Icon(stage, place::Center(-60, -8, 56, 56), "chevron_right", theme::kGold);
  view.m_imageCurrentTrophy = AddTrophy(stage, {kNewX, 24}, 1.2f);
  // The new trophy stays at nothing until 0.15 s and springs to 1.2 by 0.6 s. The last key matches
  // the size given to `AddTrophy`, so change both together.
  stage.Add<Animator>().Add("Appear",
                            Clip().Scale(view.m_imageCurrentTrophy->node(),
                                         {{0, 0}, {0.15f, 0}, {0.6f, 1.2f, Ease::OutBack}}));

  view.m_textLevels =
      kit::Label(frame.body, place::Wide(56), {.size = theme::kHugeText, .bold = true});
  view.m_buttonDone =
      kit::TextButton(frame.footer, kit::FooterButton(), {.name = "Done", .term = "Done"});
  ornaments::Confetti(frame.root, {0, 200});
  frame.root.Add<LevelUpDialog>(std::move(view));
  return frame.root;
}

}  // namespace patience
