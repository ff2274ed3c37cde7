/*
 * Builds the rating dialog: icon, question, a row of stars and a hidden Done button. The component
 * receives them all in one `View` and attaches the handlers itself.
 */
#include "engine/ui/kit/kit.h"
#include "tasks/dialogs/rate_dialog.h"

namespace patience {
namespace {

// A star is a button with two pictures in the same place, empty and filled, so rating it only
// means activating the second.
Button& AddStar(Node& row, int number) {
  Button& star = kit::BareButton(row, place::Sized(80, 80), fmt::format("Star{}", number));
  star.feedback = 3;
  kit::Picture(star.node(), place::Fill(), "items/star_empty");
  Node& filled = kit::Picture(star.node(), place::Fill(), "items/star").node();
  // `RateDialog` looks this child up by name and uses the result unchecked, so the two names must
  // stay equal.
  filled.name = "Image";
  kit::EaseIn(filled);
  filled.SetActive(false);
  return star;
}

}  // namespace

Node& BuildRateDialog(Node& parent) {
  const auto frame = kit::Dialog(parent, {.name = "RateDialog", .title = "Rate Us"});
  RateDialog::View view{.m_buttonClose = frame.close};
  kit::Picture(frame.body, place::Sized(144, 144), "app_icon");
  view.m_textHint = kit::Label(frame.body, place::Wide(72), {.term = "Rate question"});
  Node& stars = kit::Row(frame.body, place::Wide(80));
  for (int i = 0; i < RateDialog::kStars; ++i) view.m_buttonStars[i] = AddStar(stars, i + 1);
  view.m_buttonDone =
      kit::TextButton(frame.footer, kit::FooterButton(), {.name = "Done", .term = "Done"});
  // Done appears once a star has been tapped; before that there is nothing to confirm.
  view.m_buttonDone->node().SetActive(false);

  frame.root.Add<RateDialog>(view);
  return frame.root;
}

}  // namespace patience
