#pragma once

#include <array>

#include "engine/scene/node.h"

namespace patience {

class Button;
class Text;

/// Asks for one to five stars and, by the configured chances, leads on to the store's rating page.
/// Every opening is counted, and the first one ends all further asking.
class RateDialog final : public Component {
 public:
  using CloseCallback = Action;
  static constexpr int kStars = 5;

  struct View {
    std::array<Ref<Button>, kStars> m_buttonStars;  // each with the filled star as its "Image"
    Ref<Text> m_textHint;
    Ref<Button> m_buttonDone;  // starts hidden
    Ref<Button> m_buttonClose;
  };

  explicit RateDialog(View view) : m_view(std::move(view)) {}

  CloseCallback closeCallback;

 private:
  void OnFirstFrame() override;

  void onClickButtonStar(int stars);
  void onClickDone();
  void onClickClose();
  void Close();

  View m_view;
  int m_nRateValue = 0;
  bool m_bShowGotoApp = false;
  bool m_bClickOnce = false;
};

Node& BuildRateDialog(Node& parent);

}  // namespace patience
