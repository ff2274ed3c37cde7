#pragma once

#include "framework/singleton.h"

namespace patience {

// TODO: the dialog.
class TestDialog final : public Component {
 public:
  static int kTestExp() { return 10; }
};

}  // namespace patience
