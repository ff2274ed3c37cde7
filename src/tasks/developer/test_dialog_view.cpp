/*
 * Lays out the testers' panel and hands its widgets to `TestDialog`. The widgets are created from
 * top to bottom, and each one the component needs is noted in the `View` on the way. The component
 * is added last, with the finished `View`; it attaches the handlers itself, so none are set here.
 */
#include "engine/ui/kit/kit.h"
#include "tasks/developer/test_dialog.h"

namespace patience {
namespace {

constexpr int kLongestInput = 20;
constexpr float kHeight = 64;

Button& AddButton(Node& parent, const Place& place, std::string name, std::string text) {
  return kit::TextButton(parent, place,
                         {.name = std::move(name),
                          .text = std::move(text),
                          .style = kit::Style::Plain,
                          .size = theme::kSmallText});
}

// The caption is a paragraph of its own above the field; only the field is returned, since nothing
// changes the caption later.
TextField& AddInput(Node& body, std::string name, std::string caption) {
  kit::Paragraph(body, {.text = std::move(caption),
                        .size = theme::kSmallText,
                        .color = theme::kQuietInk,
                        .align = TextAlign::Left});
  return kit::TextInput(body, place::Wide(kHeight), std::move(name), kLongestInput);
}

}  // namespace

Node& BuildTestDialog(Node& parent) {
  const auto frame = kit::Dialog(parent, {.name = "TestDialog"});
  frame.title.text = "Test Panel";
  const Place half = place::Sized(240, kHeight);
  // The return type is spelled out because a lambda would otherwise deduce `Node` by value and not
  // return the row itself.
  const auto addRow = [&]() -> Node& { return kit::Row(frame.body, place::Wide(kHeight)); };
  // `TestDialog` uses every one of these references in its first frame without checking them, so a
  // widget dropped from the layout must go from the `View` and the handlers too.
  TestDialog::View view{.m_buttonClose = frame.close};

  view.m_textExp = AddInput(frame.body, "Amount", "Experience, coins, or a rate such as 30fps");
  Node& amounts = addRow();
  view.m_buttonExpConfirm = AddButton(amounts, half, "Confirm", "Set EXP or rate");
  view.m_buttonAddCoin = AddButton(amounts, half, "AddCoin", "Add coins");

  view.m_textGameNumber = AddInput(frame.body, "GameNumber", "One-suit Spider deal");
  view.m_buttonStartGame = AddButton(frame.body, place::Wide(kHeight), "StartGame", "Start game");

  kit::Divider(frame.body);
  Node& resets = addRow();
  view.m_buttonClearDailyDate = AddButton(resets, half, "ClearDailyDate", "Clear daily date");
  view.m_buttonClearAdGuides = AddButton(resets, half, "ClearAdGuides", "Clear ad guides");
  Node& rewards = addRow();
  view.m_buttonAddStar = AddButton(rewards, half, "AddStar", "Add star");
  // The caption is left empty because `RefreshSkipBuyCardFace` writes it in the first frame,
  // according to the switch.
  view.m_buttonSkipBuyCardFace = AddButton(rewards, half, "SkipBuyCardFace", "");
  view.m_buttonOtherFunction =
      AddButton(frame.body, place::Wide(kHeight), "OtherFunction", "Other function");

  frame.root.Add<TestDialog>(view);
  return frame.root;
}

}  // namespace patience
