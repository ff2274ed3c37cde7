#pragma once

#include "engine/scene/node.h"

namespace patience {

/// Shows one of two contents, by the state of the toggle that its template binds it to.
class UIToggleExt final : public Component {
 public:
  UIToggleExt(Node& unchecked, Node& checked)
      : uncheckedContent(unchecked), checkedContent(checked) {}

  Ref<Node> uncheckedContent;
  Ref<Node> checkedContent;

  void OnValueChanged(bool b) {
    uncheckedContent->SetActive(!b);
    checkedContent->SetActive(b);
  }
};

}  // namespace patience
