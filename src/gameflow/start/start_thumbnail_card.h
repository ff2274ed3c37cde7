#pragma once

#include "shell/cards/card_images.h"
#include "spider/rules/board/card.h"

namespace patience {

/// A small card in a preview.
class StartThumbnailCard final : public Component {
 public:
  /// In place of a grade: the one that the card wears on the table.
  static constexpr int kCurrentGrade = -1;

  explicit StartThumbnailCard(CardImages images) : m_images(std::move(images)) {}

  void RefreshCardSprite(Spider::CardDefine::Suit eSuit, Spider::CardDefine::Value eValue,
                         int nGrade = kCurrentGrade);
  /// Greys the marks and leaves the paper.
  void SetShaderGrey();

 private:
  CardImages m_images;
};

/// `CardPlace` gives a place of a card's proportions.
StartThumbnailCard& BuildStartThumbnailCard(Node& parent, const Place& place);

}  // namespace patience
