#pragma once

#include <string>
#include <string_view>

#include "services/ads/banners/vo_dialog.h"

namespace patience {

class Button;
class TextField;

/// Takes a new name for the player, no wider than its field's character limit.
class NameDialog final : public VoDialog {
 public:
  struct View {
    Ref<TextField> m_inputFieldName;
    Ref<Button> m_buttonOK;
    Ref<Button> m_buttonClose;
  };

  explicit NameDialog(View view) : m_view(std::move(view)) {}

  /// The whole characters of `text` that fit a width: one below U+0100 weighs 1, one above U+FFFF
  /// weighs 4, and any other 2.
  static std::string splitNameByUnicode(std::string_view text, int limit);

 private:
  void OnFirstFrame() override;

  void OnValueChanged();
  void OnClickOK();
  void OnClickClose();

  View m_view;
  std::string m_strName;
};

Node& BuildNameDialog(Node& parent);

}  // namespace patience
