#pragma once

#include "engine/scene/node.h"

namespace patience {

/// The seven-day sign-in.
// TODO: all of it.
class DailySignDialog final : public Component {
 public:
  static void Show(int /*dayNO*/, Action callback) { CallOnce(callback); }
};

}  // namespace patience
