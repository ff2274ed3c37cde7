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
  constexpr float kTabMargins = 2 * 8 + 4;  // the face's insets, and a little air
  Node& row = kit::LabelledRow(column, options, kChoiceWidth);
  Node& caption = row.GetAllInChildren<Text>().front()->node();
  const std::vector<Toggle*> toggles =
      kit::Tabs(row, place::Right(-kChoiceWidth / 2, 0, kChoiceWidth, 56), tabs);

  // Wider where a language's words need it, as "Медленно" does, so that none of them shrinks.
  float widest = 0;
  for (const Toggle* toggle : toggles) {
    for (const Text* word : toggle->node().GetAllInChildren<Text>())
      widest = std::max(widest, word->PreferredSize().x);
  }
  const float width = std::max(kChoiceWidth, (widest + kTabMargins) * toggles.size());
  Node& bar = *toggles.front()->node().Parent();
  bar.sizeDelta.x = width;
  bar.anchoredPosition.x = -width / 2;
  caption.SetOffsets(caption.OffsetMin(), {-(width + theme::kGrid), caption.OffsetMax().y});
  return {row, ToggleList(toggles)};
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
