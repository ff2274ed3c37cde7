#include "engine/ui/kit/kit.h"
#include "rewards/challenge/daily_challenge_date_dialog.h"

namespace patience {

Node& BuildDailyChallengeDateDialog(Node& parent) {
  constexpr int kOrderOverBottomBar = 100;
  constexpr float kCorner = 32;
  Node& root = kit::Group(parent, place::Fill(), "DailyChallengeDateDialog");
  root.Add<Canvas>(SortingLayer::Hud, kOrderOverBottomBar);

  // It fits between the offer buttons, and rests low enough to slide out of sight.
  Node& banner =
      kit::Box(root, place::Bottom(0, 280, 420, 64), theme::kBar.WithAlpha(0.92f), kCorner).node();
  kit::Outline(banner, place::Fill(), theme::kGold, kCorner, 2);
  Text& text = kit::Label(banner, place::Fill(20, 4, 20, 4), {.color = kWhite, .bold = true});
  text.wrap = false;

  root.Add<DailyChallengeDateDialog>(DailyChallengeDateDialog::View{banner, text});
  return root;
}

}  // namespace patience
