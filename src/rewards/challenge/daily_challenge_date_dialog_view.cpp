#include "engine/ui/kit/kit.h"
#include "rewards/challenge/daily_challenge_date_dialog.h"
#include "shell/widgets/floats_over_cards.h"

namespace patience {

Node& BuildDailyChallengeDateDialog(Node& parent) {
  constexpr int kOrderOverBottomBar = 100;
  constexpr float kCorner = 32;
  Node& root = kit::Group(parent, place::Fill(), "DailyChallengeDateDialog");
  root.Add<Canvas>(SortingLayer::Hud, kOrderOverBottomBar);

  // It fits between the offer buttons, and rests low enough to slide out of sight. The columns
  // beneath end above its resting place for as long as it is open, once, not at each step of its
  // slide.
  constexpr Place kResting = place::Bottom(0, 280, 420, 64);
  kit::Group(root, kResting, "DateRoom").Add<FloatsOverCards>();
  Node& banner = kit::Box(root, kResting, theme::kBar.WithAlpha(0.92f), kCorner).node();
  kit::Outline(banner, place::Fill(), theme::kGold, kCorner, 2);
  Text& text = kit::Label(banner, place::Fill(20, 4, 20, 4), {.color = kWhite, .bold = true});
  text.wrap = false;

  root.Add<DailyChallengeDateDialog>(DailyChallengeDateDialog::View{banner, text});
  return root;
}

}  // namespace patience
