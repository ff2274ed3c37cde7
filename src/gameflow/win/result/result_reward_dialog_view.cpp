/*
 * Lays out the bonus box dialog and hands its parts to the ResultRewardDialog component as a View.
 * Watch and claim share one place, because the component shows them one after the other.
 */
#include "gameflow/effects/ornaments.h"
#include "gameflow/win/result/result_reward_dialog.h"

namespace patience {

Node& BuildResultRewardDialog(Node& parent) {
  // Opaque, because the result's paper would show through.
  Node& root =
      kit::Overlay(parent, {.name = "ResultRewardDialog", .dim = theme::kBar.WithAlpha(1)}).root;
  ResultRewardDialog::View view;

  view.m_goTitle = kit::Group(root, place::Center(0, 330, 0, 0), "Title");
  ornaments::Ribbon(*view.m_goTitle, place::Sized(540, 126), "Bonus Box");
  // A child of the title, so it grows along with it. The size is left at zero until
  // SetCloseCallback sets the sprite and its native size.
  view.m_imageMultiples = kit::Picture(*view.m_goTitle, place::Center(168, -144, 0, 0), Sprite());
  view.m_imageMultiples->node().rotation = -10;

  view.m_textHint = kit::Label(root, place::Center(0, -236, 520, 80), {.color = kWhite});
  constexpr Place kAction = place::Center(0, -332, 360, 80);
  view.m_buttonWatch = kit::TextButton(
      root, kAction, {.name = "WatchVideo", .term = "Watch Video", .style = kit::Style::Video});
  view.m_buttonClaim = kit::TextButton(root, kAction, {.name = "Claim", .term = "Claim"});
  view.m_buttonClaim->node().SetActive(false);
  view.m_buttonClose = kit::BareButton(root, place::Center(0, -416, 360, 64), "Close");
  kit::Label(view.m_buttonClose->node(), place::Fill(),
             {.term = "No, thanks", .color = kWhite.WithAlpha(0.85f)});
  // The view is moved away here, so every part has to be filled in before.
  root.Add<ResultRewardDialog>(std::move(view));
  return root;
}

}  // namespace patience
