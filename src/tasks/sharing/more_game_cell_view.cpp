/*
 * Builds the template of a game cell: a paper card, an icon button holding both the picture and
 * its placeholder, a name and a Free button. MoreGameCell later decides which of these are seen.
 */
#include "engine/ui/kit/kit.h"
#include "tasks/sharing/more_game_cell.h"

namespace patience {

Node& BuildMoreGameCell(Node& parent) {
  Node& cell = kit::Group(parent, place::Sized(272, 320), "MoreGameCell");
  // The card holds the paper as well as the shadow, so hiding m_goShadow takes away the whole
  // background.
  Node& card = kit::Group(cell, place::Fill(), "Shadow");
  kit::Shadow(card, place::Fill(), theme::kDialogCorner);
  kit::Box(card, place::Fill(), theme::kPaper, theme::kDialogCorner);

  Button& open = kit::BareButton(cell, place::Center(0, 60, 160, 160), "OpenGame");
  Node& blank =
      kit::Box(open.node(), place::Sized(136, 136), theme::kPaperShade, theme::kDialogCorner)
          .node();
  kit::Icon(blank, place::Sized(72, 72), "more_games", theme::kQuietInk);
  Image& icon = kit::Picture(open.node(), place::Fill(), Sprite());
  Text& name = kit::Label(cell, place::Center(0, -52, 216, 44), {.size = 28, .bold = true});
  // The name comes from the item data and is not one of the game's own terms, so rich text is off
  // for it.
  name.rich = false;

  cell.Add<MoreGameCell>(MoreGameCell::View{
      .m_goShadow = card,
      .m_goBlank = blank,
      .m_imageIcon = icon,
      .m_textName = name,
      .m_buttonOpen = open,
      .m_buttonFree =
          kit::TextButton(cell, place::Bottom(0, 48, 208, 64), {.name = "Free", .term = "Free"}),
  });
  return cell;
}

}  // namespace patience
