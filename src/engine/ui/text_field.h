#pragma once

#include <string>

#include "engine/scene/input.h"
#include "engine/ui/button.h"

namespace patience {

class Text;

/// One line that the player types, with the caret at its end. The field enabled or tapped last
/// has the keyboard.
class TextField final : public Button {
 public:
  TextField(Text& label, Node& caret);

  int characterLimit = 0;  // 0: none
  /// Raised on every change, by typing or by `SetValue`.
  Event<const std::string&> onValueChanged;
  Event<> onSubmit;

  const std::string& Value() const { return m_value; }
  void SetValue(std::string value);

  /// Hands a key to the field that has the keyboard, if any.
  static void HandleKey(const InputEvent& event);

 private:
  void OnEnable() override;
  void OnClicked(const PointerEvent& event) override;
  void OnFrame() override;

  Ref<Text> m_label;
  Ref<Node> m_caret;
  std::string m_value;
};

}  // namespace patience
