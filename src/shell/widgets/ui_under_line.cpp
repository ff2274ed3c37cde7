/*
 * Lays a copy of the text over the original and turns it into underscores of about the same width.
 */
#include "shell/widgets/ui_under_line.h"

#include "engine/ui/kit/kit.h"

namespace patience {

void UIUnderLine::OnCreate() { linkText = node().Get<Text>(); }

void UIUnderLine::OnFirstFrame() { CreateLink(linkText.Get()); }

void UIUnderLine::CreateLink(Text* text) {
  if (!text) return;
  auto& line = kit::Group(text->node(), place::Fill(), "Underline").Add<Text>(*text);
  line.fitHeight = line.wrap = false;
  // A single underscore is measured first: a text 96 wide over one of 10 gets 10, and an empty
  // text still gets one.
  line.text = "_";
  const long count =
      std::lrint(text->PreferredSize().x / line.PreferredSize().x);  // halves to even
  line.text.assign(std::max(count, 1L), '_');
}

}  // namespace patience
