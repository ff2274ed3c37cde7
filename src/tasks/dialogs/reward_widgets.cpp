#include "tasks/dialogs/reward_widgets.h"

#include "engine/anim/animator.h"
#include "engine/ui/kit/kit.h"

namespace patience {

std::string CoinLine(int coins) { return fmt::format("#coin# +{}", coins); }

Text& AddCoinLine(Node& body) {
  return kit::Label(body, place::Wide(64),
                    {.size = theme::kHugeText, .color = theme::kGoldInk, .bold = true});
}

Image& AddShiningPicture(Node& body, std::string_view sprite) {
  constexpr float kTurnSeconds = 24;
  Node& stage = kit::Group(body, place::Wide(216));
  Node& rays = kit::Picture(stage, place::Sized(280, 280), "items/rays", theme::kGold).node();
  stage.Add<Animator>().Add(
      "Turn", Clip().Rotation(rays, {{0, 0}, {kTurnSeconds, -360, Ease::Linear}}).Loop());
  return kit::Picture(stage, place::Sized(176, 176), sprite);
}

}  // namespace patience
