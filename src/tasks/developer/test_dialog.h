#pragma once

#include "engine/scene/node.h"

namespace patience {

class Button;
class TextField;

/// The testers' panel, behind the host's switch "TestButton". Its texts are not translated.
class TestDialog final : public Component {
 public:
  struct View {
    Ref<TextField> m_textExp;  // also the coins to add, or a frame rate such as "30fps"
    Ref<Button> m_buttonExpConfirm;
    Ref<Button> m_buttonAddCoin;
    Ref<TextField> m_textGameNumber;
    Ref<Button> m_buttonStartGame;
    Ref<Button> m_buttonAddStar;
    Ref<Button> m_buttonClearDailyDate;
    Ref<Button> m_buttonClearAdGuides;
    Ref<Button> m_buttonSkipBuyCardFace;
    Ref<Button> m_buttonOtherFunction;
    Ref<Button> m_buttonClose;
  };

  explicit TestDialog(View view) : m_view(std::move(view)) {}

  /// The experience that a win brings in the older flow while the switch is on.
  static int kTestExp();

 private:
  void OnFirstFrame() override;

  void RefreshSkipBuyCardFace();
  void OnClickClose();
  void OnClickClearDailyDate();
  void OnClickAddStar();
  void OnClickAddCoin();
  void OnClickExpConfirm();
  void OnClickStartGame();
  void OnClickClearAdGuides();
  void OnClickSkipBuyCardFace();

  View m_view;
};

Node& BuildTestDialog(Node& parent);

}  // namespace patience
