#pragma once

#include "engine/scene/node.h"

namespace patience {

/// The reward box that flies across the table.
// TODO: all of it.
class UIFlyBox final : public Component {
 public:
  static UIFlyBox* current() { return nullptr; }
  void Active(bool /*bFirst*/) {}
  void Freeze() {}
};

}  // namespace patience
