/*
 * Builds one screen that shows the widgets of the kit working together, for the gallery and for a
 * window of its own. ShowKitSheet makes a canvas and BuildSheet fills it from the top: background,
 * bar, then a scrolling column to which AddButtons and AddControls append their rows. Kit runs the
 * same sheet on the desktop until the window is closed.
 */
#include "lab/kit_sheet.h"

#include "engine/desktop/desktop_run.h"
#include "engine/ui/kit/kit.h"
#include "host/host_options.h"
#include "lab/commands.h"
#include "lab/temp_folder.h"

namespace patience::lab {
namespace {

Node& BuildSampleDialog(Node& parent) {
  auto frame = kit::Dialog(parent, {.name = "Sample"});
  frame.title.text = "A dialog";
  kit::Paragraph(frame.body, {.text = "It is as tall as what it holds, and eases in."});
  auto& done = kit::TextButton(frame.footer, kit::FooterButton(), {.name = "Done", .text = "Done"});
  for (Button* button : {&done, &frame.close}) {
    // Captures the root node itself, as `frame` is gone when the button is clicked. Both buttons
    // destroy the whole dialog.
    button->onClick.Add(&frame.root, [&root = frame.root] { root.Destroy(); });
  }
  return frame.root;
}

void AddButtons(Node& column, Node& canvas) {
  using kit::Style;
  // One place for half a row, used for both buttons of each row.
  const Place half = kit::FooterButton(2);
  Node& first = kit::Row(column, place::Wide(theme::kButtonHeight));
  // Builds a new dialog at each click, on the canvas and not in the column, so that it does not
  // scroll with the list.
  kit::TextButton(first, half, {.name = "Open", .text = "Open a dialog"})
      .onClick.Add(&canvas, [&canvas] { Instantiate(BuildSampleDialog, canvas); });
  kit::TextButton(first, half, {.text = "Plain", .style = Style::Plain});
  Node& second = kit::Row(column, place::Wide(theme::kButtonHeight));
  kit::TextButton(second, half, {.text = "#coin# 250", .style = Style::Gold});
  kit::TextButton(second, half, {.text = "Video", .style = Style::Video});
}

void AddControls(Node& column) {
  kit::Tabs(column, place::Wide(64), {{.text = "One"}, {.text = "Two"}, {.text = "Three"}});
  kit::LabelOf(kit::ToggleRow(column, {.name = "Sound", .icon = "sound"})).text = "Toggle row";
  const auto row = kit::ListRow(column, {.icon = "language"});
  kit::LabelOf(row.button).text = "List row";
  row.value.text = "Value";
  auto& bar = kit::ProgressBar(column, place::Wide(24));
  auto& slider = kit::DragSlider(column, place::Wide(48, 20), "Slider");
  // Tied together before the first value is set, so that 0.6 can reach the bar as well as the
  // slider.
  slider.onValueChanged.Add(&bar, &Slider::SetValue);
  slider.SetValue(0.6f);
  kit::TextInput(column, place::Wide(theme::kRowHeight), "Field", 12).SetValue("Type here");
}

Node& BuildSheet(Node& canvas) {
  kit::Picture(canvas, place::Fill(), "backgrounds/0").fit = Image::Fit::Cover;
  Node& bar = kit::Box(canvas, place::AlongTop(theme::kTopBarHeight), theme::kBar).node();
  kit::CoinPill(bar, place::Left(110, 0, 160, 44)).text = "1280";
  kit::RedDot(kit::BarButton(bar, place::Right(-72, 0, 96, 88), "Bag", "bag", "Bag").node());

  // The top inset is the bar's height plus 32, which leaves a gap below the bar; the other sides
  // keep 40.
  Node& sheet = kit::Sheet(canvas, place::Fill(40, theme::kTopBarHeight + 32, 40, 40));
  Node& column = kit::ScrollColumn(sheet, place::Fill(theme::kDialogPadding), 2 * theme::kGrid);
  kit::Paragraph(column, {.text = "The widget kit", .size = theme::kHugeText, .bold = true});
  AddButtons(column, canvas);
  AddControls(column);
  // Mixes markup, inline icons and several scripts in one wrapped text, so a missing glyph or a
  // wrong break shows at once.
  kit::Paragraph(column,
                 {.text = "Text wraps, takes <b>weight</b>, <color=#C62828>colour</color>, "
                          "<size=34>size</size> and icons: #coin# #video#. Пасьянс, Tiếng việt, "
                          "한국어, 日本語, 简体中文. This list follows the drag and the wheel.",
                  .color = theme::kQuietInk});
  return sheet;
}

}  // namespace

void ShowKitSheet() { Instantiate(BuildSheet, AddRootCanvas("Canvas", SortingLayer::Default)); }

int Kit(const CommonOptions& common) {
  const auto options = HostOptions::Parse(common.gameArgs);
  // Declared before the run and so destroyed after it: the engine has its data folder until it has
  // shut down.
  const TempFolder data;
  DesktopRun run({.window = {"Patience kit", options.screenSize}, .dataFolder = data.Path()});
  // Has to follow the construction of `run`, because the sheet is built in a running engine.
  ShowKitSheet();
  run.RunUntilQuit();
  return 0;
}

}  // namespace patience::lab
