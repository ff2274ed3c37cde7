/*
 * Builds both rule pages from one template; they differ in dialog class, name, title and the
 * height of the text area.
 */
#include "engine/ui/kit/kit.h"
#include "gameflow/aids/rule_dialogs.h"

namespace patience {
namespace {

// Dialog must be constructible from a RuleDialog::View. The paragraph is left empty, as RuleDialog
// fills it on its first frame.
template <class Dialog>
Node& BuildRules(Node& parent, std::string name, std::string title, float height) {
  auto frame = kit::Dialog(parent, {.name = std::move(name), .title = std::move(title)});
  Node& well =
      kit::Box(frame.body, place::Wide(height), theme::kPaperShade, theme::kButtonCorner).node();
  // The well has a fixed height, so longer text scrolls inside it.
  Node& page = kit::ScrollColumn(well, place::Fill(24, 20, 24, 20));
  auto& dialog = frame.root.Add<Dialog>(RuleDialog::View{
      .m_buttonClose = frame.close,
      .m_textRuleContents =
          kit::Paragraph(page, {.size = theme::kSmallText, .align = TextAlign::Left}),
  });
  dialog.hideAD = true;
  return frame.root;
}

}  // namespace

Node& BuildGameRuleDialog(Node& parent) {
  return BuildRules<GameRuleDialog>(parent, "GameRuleDialog", "How to Play", 800);
}

Node& BuildScoreRuleDialog(Node& parent) {
  return BuildRules<ScoreRuleDialog>(parent, "ScoreRuleDialog", "Scoring", 480);
}

}  // namespace patience
