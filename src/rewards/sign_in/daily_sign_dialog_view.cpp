/*
 * Builds the sign-in dialog: a countdown label, a board of seven notes and two buttons. Each note
 * stacks a reward under a paper cover. The references gathered in the View let DailySignDialog
 * fill in amounts, drop covers and choose buttons, so the component goes on last, once the View is
 * complete.
 */
#include "gameflow/effects/ornaments.h"
#include "rewards/sign_in/daily_sign_checker_ctrl.h"
#include "rewards/sign_in/daily_sign_dialog.h"
#include "rewards/sign_in/daily_sign_paper_animation.h"
#include "tasks/sign_in/task_daily_sign.h"

namespace patience {
namespace {

using Note = DailySignDialog::Note;

constexpr int kLastDay = TaskDailySign::kCycleDays;
constexpr int kColumns = 3;
constexpr Vec2 kNoteSize{154, 164};
// Leaves gaps of 17 across and 16 down between notes of 154 by 164.
constexpr Vec2 kPitch = {171, 180};
constexpr float kHeadHeight = 40;
constexpr Color kNotePaper = Color::Hex(0xFFE9B0);

/// Two rows of three, and the last day across the third.
Place PlaceOf(int day) {
  // Day 5 has row 1 and column 1, so it sits at x 0 and y -82 - 180 = -262; day 7 starts row 2,
  // 360 from the top.
  const int row = (day - 1) / kColumns, column = (day - 1) % kColumns;
  if (day == kLastDay) return place::AlongTop(kNoteSize.y, row * kPitch.y);
  return place::Top((column - 1) * kPitch.x, -kNoteSize.y / 2 - row * kPitch.y, kNoteSize.x,
                    kNoteSize.y);
}

void AddDayTitle(Node& parent, int day) {
  kit::Label(
      parent, place::AlongTop(kHeadHeight, 0, 12),
      {.text = Tr("SignInDay", day), .size = theme::kSmallText, .color = kWhite, .bold = true});
}

Node& Named(Node& node, std::string name) {
  node.name = std::move(name);
  return node;
}

void AddReward(Note& note, int day) {
  constexpr const char* kHeaps[] = {"items/coins_small", "items/coins_medium", "items/coins_large"};
  Node& reward = Named(ornaments::Well(*note.root, place::Fill()), "BottomPanel");
  note.reward = reward;
  note.glow = kit::Group(reward, place::Fill(), "ImageLight");
  ornaments::Rays(*note.glow, place::Sized(kNoteSize.x, kNoteSize.x));
  kit::Outline(*note.glow, place::Fill(), theme::kGold, theme::kDialogCorner, 4);
  AddDayTitle(reward, day);

  // Days 1 to 3 show the small heap, 4 to 6 the medium one and day 7 the large one.
  note.coins =
      Named(kit::Picture(reward, place::Center(0, 2, 88, 88), kHeaps[(day - 1) / kColumns]).node(),
            "ImageCoin");
  note.amount =
      ornaments::Headline(*note.coins, place::Bottom(0, -16, 120, 40), "", theme::kTitleText);

  Image& mark = kit::Picture(reward, place::Center(46, -2, 52, 52), "items/check_mark");
  // Hidden until setVisble activates it, for a claimed day or after the cover has been torn off.
  Named(mark.node(), "duiGou").SetActive(false);
  note.checkMark =
      mark.node().Add<DailySignCheckerCtrl>(DailySignCheckerCtrl::View{.progressImage = mark});
}

void AddCover(Note& note, int day) {
  constexpr float kCorner = theme::kButtonCorner;
  note.cover = kit::Group(*note.root, place::Fill(), "DayTitlePanel");
  // A node of its own within the cover: the shake moves the paper, while the flip and fall move
  // the cover, so neither disturbs the other.
  Node& paper =
      Named(kit::Box(*note.cover, place::Fill(), theme::kGold, kCorner).node(), "DayImage");
  kit::Box(paper, place::Fill(0, 0, 0, 5), kNotePaper, kCorner);
  kit::Box(paper, place::AlongTop(kHeadHeight), theme::kRed, kCorner);
  // Without a corner, it squares off the lower half of the rounded red head.
  kit::Box(paper, place::AlongTop(kHeadHeight / 2, kHeadHeight / 2), theme::kRed);
  AddDayTitle(paper, day);

  const auto addPicture = [&](float x, float size, const char* sprite) {
    kit::Picture(paper, place::Center(x, -17, size, size), sprite);
  };
  if (day == kLastDay) {
    addPicture(0, 124, "items/chest_gold_closed");
    for (const float x : {-120.f, 120.f}) addPicture(x, 84, "items/gift_closed");
  } else {
    addPicture(0, 96, "items/gift_closed");
  }
  // Added after the paper is placed, since its OnCreate takes the resting position from the node.
  note.paper = paper.Add<DailySignPaperAnimation>();
}

Note AddNote(Node& board, int day) {
  Note note{.root = kit::Group(board, PlaceOf(day), fmt::format("ToolPanel{}", day))};
  // Before the cover, so that the cover is the later sibling and hides it.
  AddReward(note, day);
  AddCover(note, day);
  return note;
}

// Side by side the two are shown at four fifths of this size.
void AddButtons(Node& body, DailySignDialog::View& view) {
  Node& row = kit::Group(body, place::Wide(88));
  view.doneButton = kit::TextButton(row, place::Center(-128, -4, 300, 90),
                                    {.name = "Done", .term = "Claim", .size = 35});
  view.videoButton =
      kit::TextButton(row, place::Center(128, -4, 300, 90),
                      {.name = "Double", .text = "×2", .style = kit::Style::Video, .size = 44});
  Node& face = *kit::LabelOf(*view.videoButton).node().Parent();
  constexpr Place kIcon = place::Center(-52, 0, 52, 52);
  view.m_goVideoIcon = face.Child(0);
  // Both icons share one place, as SetUpButtons shows just one of them.
  kit::Put(*view.m_goVideoIcon, kIcon);
  view.m_goCoinIcon = kit::Picture(face, kIcon, "items/coin").node();
}

}  // namespace

Node& BuildDailySignDialog(Node& parent) {
  const auto frame = kit::Dialog(parent, {.name = "DailySignDialog", .title = "Daily Reward"});
  DailySignDialog::View view{.m_buttonClose = frame.close};
  view.m_textNextRefreshTime = kit::Label(frame.body, place::Wide(28),
                                          {.size = theme::kSmallText, .color = theme::kQuietInk});
  Node& board = kit::Group(frame.body, place::Wide(2 * kPitch.y + kNoteSize.y), "ToolsImagePanel");
  // DrawNotes finds a note's day by counting, so the notes must go in from day 1 up.
  for (int day = 1; day <= kLastDay; ++day) view.notes.push_back(AddNote(board, day));
  AddButtons(frame.body, view);

  frame.root.Add<DailySignDialog>(std::move(view));
  return frame.root;
}

}  // namespace patience
