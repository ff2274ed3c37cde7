/*
 * Supplies the coin text and the reward widgets that several dialogs share.
 */
#include "tasks/dialogs/reward_widgets.h"

#include "gameflow/effects/ornaments.h"

namespace patience {

// The plus sign is fixed text, so 150 gives "#coin# +150" and 0 gives "+0".
std::string CoinLine(int coins) { return fmt::format("#coin# +{}", coins); }

Text& AddCoinLine(Node& body) {
  return kit::Label(body, place::Wide(64),
                    {.size = theme::kHugeText, .color = theme::kGoldInk, .bold = true});
}

Image& AddShiningPicture(Node& body, std::string_view sprite) {
  Node& stage = kit::Group(body, place::Wide(216));
  // The rays are added before the picture so that it lies over them.
  ornaments::Rays(stage, place::Sized(280, 280));
  return kit::Picture(stage, place::Sized(176, 176), sprite);
}

}  // namespace patience
