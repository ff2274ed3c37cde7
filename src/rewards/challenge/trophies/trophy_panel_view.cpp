/*
 * Builds the trophy page: a scroll view whose node also gets the table, and a template for its
 * rows. TrophyPanel makes cells from the template as the table asks for them, and TrophyCell then
 * switches the light, the lock and the trophy's base.
 */
#include "gameflow/bars/level_display.h"
#include "gameflow/effects/ornaments.h"
#include "rewards/challenge/trophies/trophy_cell.h"
#include "rewards/challenge/trophies/trophy_panel.h"
#include "services/ads/banners/fix_banner.h"

namespace patience {
namespace {

constexpr float kCellHeight = 232;

Node& BuildTrophyCell(Node& parent) {
  constexpr Vec2 kTrophyAt{-148, 14};
  Node& cell = kit::Group(parent, place::AlongTop(kCellHeight));
  // With the pivot at its top, the cell hangs down from its row's offset.
  cell.pivot.y = 1;
  Node& well = ornaments::Well(cell, place::Sized(592, kCellHeight - 2 * theme::kGrid));

  // The outline, glow and rays share this parent, so TrophyCell can switch them all with one call.
  Node& light = kit::Group(well, place::Fill(), "Light");
  kit::Outline(light, place::Fill(), theme::kGold, theme::kDialogCorner);
  for (const char* sprite : {"items/glow", "items/rays"}) {
    kit::Picture(light, place::Center(kTrophyAt.x, 0, 212, 212), sprite,
                 theme::kGold.WithAlpha(0.6f));
  }
  Image& trophy = AddTrophy(well, kTrophyAt, 0.74f);
  Node& lock = kit::Icon(well, place::Center(kTrophyAt.x, 8, 56, 56), "lock", theme::kGold).node();
  Text& level = kit::Label(well, place::Fill(280, 16, 24, 16),
                           {.size = theme::kHugeText, .color = kWhite, .bold = true});
  level.wrap = false;

  // The base is taken as the first child of the trophy's node, so AddTrophy must keep it there.
  cell.Add<TrophyCell>(
      TrophyCell::View{.m_imageTrophy = trophy,
                       .m_imageTrophyBase = trophy.node().Child(0).Require<Image>(),
                       .m_imageLock = lock,
                       .m_textLevel = level,
                       .light = light});
  return cell;
}

}  // namespace

Node& BuildTrophyPanel(Node& parent) {
  const auto page = kit::Page(parent, "TrophyPanel");
  ScrollView& scroll = kit::Scroll(page.body, place::Fill());
  page.root.Add<FixBanner>();
  // The table gets the same height that the template is built with; if they differed, rows would
  // overlap or drift apart.
  page.root.Add<TrophyPanel>(TrophyPanel::View{.m_goTrophyCell = BuildTrophyCell,
                                               .cellHeight = kCellHeight,
                                               .m_goContent = scroll.content,
                                               .m_tableView = scroll.node().Add<UITableView>()});
  return page.root;
}

}  // namespace patience
