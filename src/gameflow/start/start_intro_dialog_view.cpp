/*
 * Builds the rules dialog, with a run of spades on felt above a left-aligned paragraph. The frame
 * gets no title here, because SetDialogContent writes the title and the paragraph.
 */
#include "engine/ui/kit/kit.h"
#include "gameflow/start/start_intro_dialog.h"
#include "gameflow/start/start_thumbnail_card.h"

namespace patience {
namespace {

/// A finished run, fanned out on felt.
void AddRun(Node& column) {
  constexpr float kPitch = 33;
  Node& felt = kit::Box(column, place::Wide(128), theme::kFelt, theme::kButtonCorner).node();
  for (int i = 0; i < Spider::kRunLength; ++i) {
    // Centres the fan around the middle card. With 13 cards, i - 6 goes from -6 to 6 and the
    // offsets from -198 to 198, while the value falls from 12 to 0.
    BuildStartThumbnailCard(felt, CardPlace(kPitch * (i - Spider::kRunLength / 2), 0, 64))
        .RefreshCardSprite(Spider::CardDefine::Suit::Spade,
                           static_cast<Spider::CardDefine::Value>(Spider::kRunLength - 1 - i));
  }
}

}  // namespace

Node& BuildStartIntroDialog(Node& parent) {
  auto frame = kit::Dialog(parent, {.name = "StartIntroDialog"});
  AddRun(frame.body);
  frame.root.Add<StartIntroDialog>(StartIntroDialog::View{
      .m_textTitle = frame.title,
      .m_textIntroContent = kit::Paragraph(frame.body, {.align = TextAlign::Left}),
      .m_buttonClose = frame.close,
  });
  return frame.root;
}

}  // namespace patience
