#pragma once

#include "engine/scene/node.h"

namespace patience {

/// The tutorial's speech bubble.
// TODO: all of it.
class TextDialog final : public Component {
 public:
  static void ShowText(const std::string& /*text*/, Action /*next*/, Action textDone) {
    textDone();
  }
  static void Close(bool /*quitWithAnimation*/) {}
};

}  // namespace patience
