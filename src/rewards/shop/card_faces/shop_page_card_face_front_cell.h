#pragma once

#include <array>

#include "engine/scene/node.h"

namespace patience {

class Image;
class Slider;
class StartThumbnailCard;
class Text;

/// One grade in the shop's strip: three of its cards, and how many of the 52 have reached it.
class ShopPageCardFaceFrontCell final : public Component {
 public:
  static constexpr float kWidth = 180;

  struct View {
    Ref<Image> m_imageFrame;
    Ref<Text> m_textCount;
    Ref<Image> m_imageCardUnlockBack;
    std::array<Ref<StartThumbnailCard>, 3> m_listThumbnailCards;
    Ref<Image> m_imageMask, m_imageLocked;
    Ref<Slider> m_sliderCount;
    Ref<Image> m_imageSliderMask;
  };

  explicit ShopPageCardFaceFrontCell(View view) : m_view(std::move(view)) {}

  void InitItem(int gradeLevel);
  void RefreshStatus(bool bCurrent);
  /// Shows the count of the highest grade.
  void RefreshCardCount();
  /// Never shown; a bought card flies out from it.
  Image& GetCardUnlockBack() const;

 private:
  void ShowCount(int count);

  View m_view;
  int m_nGradeLevel = 0;
};

Node& BuildShopPageCardFaceFrontCell(Node& parent);

}  // namespace patience
