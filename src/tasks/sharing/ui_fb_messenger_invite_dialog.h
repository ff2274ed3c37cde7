#pragma once

#include "framework/singleton.h"

namespace patience {

// TODO: the dialog.
class UIFBMessengerInviteDialog final : public Component {
 public:
  static void Show(const Node&, bool) {}
};

}  // namespace patience
