/*
 * Builds the node tree of the daily task dialog and hands its parts to the components.
 * BuildDailyTaskDialog makes the frame, the well with the activity bar and its chests, then an
 * empty list. BuildTaskCell is passed on as a prefab, so the cells are made later, in
 * DailyTaskDialog::CreateCells.
 */
#include "engine/anim/animator.h"
#include "gameflow/effects/ornaments.h"
#include "rewards/daily_tasks/daily_task_cell.h"
#include "rewards/daily_tasks/daily_task_data.h"
#include "rewards/daily_tasks/daily_task_dialog.h"

namespace patience {
namespace {

constexpr int kChestCount = 3;
constexpr const char* kToken = "items/activity";
constexpr Color kClaimedPaper = Color::Hex(0xD9EFDF);

Node& BuildTaskCell(Node& parent) {
  constexpr float kTextLeft = 88;
  // Right inset of the text, which keeps it clear of the button. The count is 52 wide and centred
  // 26 further in, so it ends at this inset; the bar stops 56 short of it, leaving a gap of 4.
  constexpr float kTextRight = 172;
  // Go and WatchVideo share this place, so a cell should show just one of them at a time.
  constexpr Place kButton = place::Right(-86, 0, 148, 64);
  Node& cell = kit::Group(parent, place::Wide(120), "TaskCell");
  Node& card = kit::Box(cell, place::Fill(), theme::kPaperShade, theme::kButtonCorner).node();
  // Braced initialisers run in written order, so the claimed paper joins the card before the
  // texts, and the seal after the buttons.
  cell.Add<DailyTaskCell>(DailyTaskCell::View{
      .m_cellBgImage = kit::Box(card, place::Fill(), kClaimedPaper, theme::kButtonCorner).node(),
      .m_container = card,
      .m_textTaskContent =
          kit::Label(card, place::Fill(kTextLeft, 10, kTextRight, 48),
                     {.size = theme::kSmallText, .bold = true, .align = TextAlign::Left}),
      .m_textTaskCondition = kit::Label(
          card, place::BottomRight(-kTextRight - 26, 30, 52, 28),
          {.size = theme::kSmallText, .color = theme::kQuietInk, .align = TextAlign::Right}),
      .m_sliderTaskCondition =
          kit::ProgressBar(card, place::Fill(kTextLeft, 82, kTextRight + 56, 22), theme::kAction),
      .m_imageTaskRewardIcon = kit::Picture(card, place::Left(44, 14, 56, 56), kToken).node(),
      .m_textTaskReward =
          kit::Label(card, place::BottomLeft(44, 30, 72, 28),
                     {.size = theme::kSmallText, .color = theme::kGoldInk, .bold = true}),
      .m_buttonGo = kit::TextButton(card, kButton, {.name = "Go", .term = "Go"}),
      .m_buttonVideo = kit::TextButton(card, kButton,
                                       {.name = "WatchVideo",
                                        .text = fmt::format("#coin#{}", DailyTaskCell::kVideoCoins),
                                        .style = kit::Style::Video,
                                        .size = theme::kSmallText}),
      .m_imageFinish = kit::Picture(card, place::Right(-86, 0, 96, 96), "items/seal"),
      .m_spriteExp = Sprite(kToken)});
  return cell;
}

void AddActivityBar(Node& body, DailyTaskDialog::View& view) {
  constexpr float kBarY = 62;
  Node& well = ornaments::Well(body, place::Wide(196));
  Slider& bar = kit::ProgressBar(well, place::Bottom(-4, kBarY, 368, 16), theme::kGold,
                                 kBlack.WithAlpha(0.35f));
  view.m_sliderActive = bar;
  view.m_imageTopExp = kit::Picture(well, place::BottomLeft(48, kBarY, 56, 56), kToken).node();

  // The marks stand at 1/3, 2/3 and 1, which is where DailyTaskDialog::Activity brings the bar
  // after each claim if the day has three tasks.
  for (int level = 1; level <= kChestCount; ++level) {
    const Vec2 mark{float(level) / kChestCount, 0.5f};
    // Pushed in order of level, since CurrentBox looks for level n at index n - 1. The mark has no
    // sprite until DrawChests gives it one.
    view.m_goRewardBoxs.push_back(
        {ChestImages::Build(bar.node(), place::At(mark, 0, 70, 112, 112)),
         kit::Picture(bar.node(), place::At(mark, 0, 0, 32, 32), Sprite())});
    kit::Label(bar.node(), place::At(mark, 0, -36, 104, 32),
               {.text = fmt::format("#coin# {}", DailyChestCoins(level)),
                .size = theme::kSmallText,
                .color = kWhite,
                .bold = true});
  }
}

}  // namespace

Node& BuildDailyTaskDialog(Node& parent) {
  const auto frame = kit::Dialog(parent, {.name = "DailyTaskDialog", .title = "Daily Tasks"});
  DailyTaskDialog::View view{.m_goTaskCell = BuildTaskCell,
                             .m_buttonClose = frame.close,
                             .m_goMask = frame.backdrop.node(),
                             .sheet = frame.sheet,
                             .m_showingAnimator = frame.sheet.Require<Animator>()};
  AddActivityBar(frame.body, view);
  view.m_goTaskCellContent = kit::Group(frame.body, place::Wide(0), "Tasks");
  // The layout and the height sum in CreateCells use the same space constant, so they stay in
  // step.
  view.m_goTaskCellContent
      ->Add<StackLayout>(StackLayout::Axis::Vertical, DailyTaskDialog::m_fCellSpace)
      .pack = StackLayout::Pack::Start;

  frame.root.Add<DailyTaskDialog>(std::move(view));
  return frame.root;
}

}  // namespace patience
