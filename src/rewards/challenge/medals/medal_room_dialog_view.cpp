/*
 * Builds the medal room's dialog from top to bottom: a showcase for the chosen month, a row to
 * change the year and a grid for the months. The grid starts empty; MedalRoomDialog makes its
 * cells from the template builder given in the view. Pictures and texts without content here are
 * filled by MedalCell and MedalRoomDialog.
 */
#include "gameflow/effects/ornaments.h"
#include "rewards/challenge/medals/medal_cell.h"
#include "rewards/challenge/medals/medal_room_dialog.h"

namespace patience {
namespace {

constexpr Vec2 kCellSize{154, 100};

Node& BuildMedalCell(Node& parent) {
  Button& button = kit::BareButton(parent, place::Sized(kCellSize.x, kCellSize.y), "");
  Node& cell = button.node();
  // It starts hidden, and RefreshMedalCell shows it if its month is in range.
  cell.SetActive(false);
  kit::Box(cell, place::Fill(), theme::kPaperShade, theme::kButtonCorner);
  cell.Add<MedalCell>(MedalCell::View{
      .m_textDate =
          kit::Label(cell, place::AlongTop(30, 6, 10), {.size = theme::kSmallText, .bold = true}),
      .m_textMedalInfo = kit::Label(cell, place::BottomRight(-48, 34, 80, 32),
                                    {.size = theme::kSmallText, .color = theme::kQuietInk}),
      .m_imageMedal = kit::Picture(cell, place::BottomLeft(40, 35, 56, 56), Sprite()),
      .m_imageSelected =
          kit::Outline(cell, place::Fill(), theme::kAction, theme::kButtonCorner, 4).node(),
      .m_buttonMainButton = button});
  return cell;
}

void AddShowcase(Node& body, MedalRoomDialog::View& view) {
  Node& well = ornaments::Well(body, place::Wide(200));
  // The rays and the icon share one place, so the rays, 200 wide against 152, reach 24 beyond it
  // on each side.
  view.m_imageLight = ornaments::Rays(well, place::Left(100, 0, 200, 200));
  view.m_imageMedalIcon = kit::Picture(well, place::Left(100, 0, 152, 152), Sprite());
  view.m_textDate = kit::Label(
      well, place::Fill(200, 24, 16, 132),
      {.size = theme::kTitleText, .color = theme::kGold, .bold = true, .align = TextAlign::Left});
  // The date has a strip of 200 - 24 - 132 = 44 in height, right above the content text, so it
  // must stay on one line.
  view.m_textDate->wrap = false;
  view.m_textContent =
      kit::Label(well, place::Fill(200, 72, 16, 16),
                 {.size = theme::kSmallText, .color = kWhite, .align = TextAlign::Left});
}

void AddYearChooser(Node& body, MedalRoomDialog::View& view) {
  Node& row = kit::Group(body, place::Wide(48));
  view.m_textShowYear =
      kit::Label(row, place::Sized(160, 48), {.size = theme::kTitleText, .bold = true});
  // The arrows are 64 high in a row of 48, so they reach 8 beyond it above and below.
  view.m_buttonLastYear = kit::IconButton(row, place::Center(-128, 0, 64, 64), "PreviousYear",
                                          "chevron_left", theme::kAction);
  view.m_buttonNextYear = kit::IconButton(row, place::Center(128, 0, 64, 64), "NextYear",
                                          "chevron_right", theme::kAction);
}

}  // namespace

Node& BuildMedalRoomDialog(Node& parent) {
  const auto frame = kit::Dialog(parent, {.name = "MedalRoomDialog", .title = "Medals"});
  // It hangs from its top, so that the arrows stay put when a year has more rows.
  frame.sheet.pivot.y = 1;
  frame.sheet.anchoredPosition.y = 420;
  // Makes up for the gap that RefreshMedalCell counts below the last row.
  frame.sheet.Get<StackLayout>()->paddingEnd -= MedalRoomDialog::kRowGap;

  MedalRoomDialog::View view{.m_goMedalCell = BuildMedalCell, .m_buttonClose = frame.close};
  AddShowcase(frame.body, view);
  AddYearChooser(frame.body, view);
  // The height of 0 is a placeholder until RefreshMedalCell sets it from the number of rows.
  view.m_goMedalContent = kit::Group(frame.body, place::Wide(0), "Months");
  // The grid is 3 * 154 + 2 * 17 = 496 wide.
  view.m_goMedalContent->Add<GridLayout>(MedalRoomDialog::kColumns, kCellSize,
                                         Vec2{17, MedalRoomDialog::kRowGap});
  frame.root.Add<MedalRoomDialog>(std::move(view));
  return frame.root;
}

}  // namespace patience
