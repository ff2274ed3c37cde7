#pragma once

#include "engine/scene/node.h"

namespace patience {

/// Congratulates the player at the end of a tutorial.
// TODO: all of it.
class TutorialDoneDialog final : public Component {
 public:
  static void Show(Action /*closeCallback*/) {}
};

}  // namespace patience
