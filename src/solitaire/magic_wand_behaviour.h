#pragma once

#include "engine/scene/component.h"

namespace patience {

/// Sits on the wand inside the wand effect of both games, and turns the two events of its
/// animation into the table's move and the effect's end.
class MagicWandBehaviour final : public Component {
 public:
  Action mKnockOnCallback;

  void SetKnockOnCallback(Action callback) { mKnockOnCallback = std::move(callback); }

  /// The wand strikes.
  void OnMagicWandKnock();
  /// Destroys the whole effect.
  void OnMagicWandOver();
};

}  // namespace patience
