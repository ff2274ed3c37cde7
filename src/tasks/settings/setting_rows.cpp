#include "tasks/settings/setting_rows.h"

#include <algorithm>
#include <numeric>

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
  constexpr float kTabMargins = 2 * (4 + 8) + 4;  // the face's insets, and a little air
  Node& row = kit::LabelledRow(column, options, kChoiceWidth);
  Node& caption = row.GetAllInChildren<Text>().front()->node();
  const std::vector<Toggle*> toggles =
      kit::Tabs(row, place::Right(-kChoiceWidth / 2, 0, kChoiceWidth, 56), tabs);

  // Wider where a language's words need it, as "Медленно" does, so that none of them shrinks: in
  // every language the words are drawn at their full size, so they need not share a smaller one.
  // Where the words differ, each segment is as wide as its own word needs, which leaves the caption
  // its room.
  std::vector<float> needs;
  for (Toggle* toggle : toggles) {
    float need = 0;
    for (Text* word : toggle->node().GetAllInChildren<Text>()) {
      word->sharedTerms = nullptr;
      need = std::max(need, word->PreferredSize().x + kTabMargins);
    }
    needs.push_back(need);
  }
  const float needed = std::accumulate(needs.begin(), needs.end(), 0.f);
  const float width = std::max(kChoiceWidth, needed);
  const float share = width / static_cast<float>(toggles.size());
  if (std::ranges::any_of(needs, [share](float need) { return need > share; })) {
    float from = 0;
    for (std::size_t i = 0; i < toggles.size(); ++i) {
      Node& segment = toggles[i]->node();
      segment.anchorMin.x = from / needed;
      segment.anchorMax.x = (from += needs[i]) / needed;
    }
  }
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
