#pragma once

#include "engine/scene/node.h"

namespace patience {

class Button;
class Image;
class Text;

/// A month of the medal room, with its crowns and its medal.
class MedalCell final : public Component {
 public:
  struct View {
    Ref<Text> m_textDate;
    Ref<Text> m_textMedalInfo;
    Ref<Image> m_imageMedal;
    Ref<Node> m_imageSelected;
    Ref<Button> m_buttonMainButton;
  };

  explicit MedalCell(View view) : m_view(std::move(view)) {}

  int index = 0;
  int year = 0;
  int month = 0;
  /// Called when it is tapped while not selected.
  std::function<void(MedalCell&)> selectedCallback;

  bool isSelected() const { return m_view.m_imageSelected->ActiveSelf(); }
  void set_isSelected(bool selected) { m_view.m_imageSelected->SetActive(selected); }
  void SetMedalDate(int nYear, int nMonth, int crownCount);

 private:
  void OnCreate() override;

  View m_view;
};

}  // namespace patience
