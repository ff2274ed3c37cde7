#include "tasks/settings/setting_rows.h"

#include "tasks/settings/table_settings.h"

namespace patience::setting_rows {

Button& AddSwitch(Node& column, const kit::RowOptions& options) {
  Node& row = kit::LabelledRow(column, options, kSwitchWidth);
  AddSwitchTrack(row);
  auto& button = row.Add<Button>();
  button.feedback = 0.3f;
  return button;
}

Choice AddChoice(Node& column, const kit::RowOptions& options, const std::vector<kit::Tab>& tabs) {
  constexpr float kWidth = 304;
  Node& row = kit::LabelledRow(column, options, kWidth);
  return {row, ToggleList(kit::Tabs(row, place::Right(-kWidth / 2, 0, kWidth, 56), tabs))};
}

Choice AddSuits(Node& column) {
  return AddChoice(column, {.term = "Suits", .icon = "spade"},
                   {{.name = "OneSuit", .text = "1"},
                    {.name = "TwoSuits", .text = "2"},
                    {.name = "ThreeSuits", .text = "3"},
                    {.name = "FourSuits", .text = "4"}});
}

void AddTableSettings(Node& column) {
  const Choice speed = AddChoice(column, {.term = "Speed", .icon = "speed"},
                                 {{"Slow", "Slow"}, {"Normal", "Normal"}, {"Fast", "Fast"}});
  const Choice cardSize = AddChoice(column, {.term = "Card size", .icon = "text_size"},
                                    {{"NormalCards", "Normal"}, {"LargeCards", "Large"}});
  column.Add<TableSettings>(TableSettings::View{
      .m_togglesAnimationSpeed = speed.toggles,
      .m_togglesCardSize = cardSize.toggles,
      .m_buttonHand = AddSwitch(column, {"Hand", "Right-handed", "hand"}),
      .m_buttonSound = AddSwitch(column, {"Sound", "Sound", "sound"}),
  });
}

}  // namespace patience::setting_rows
