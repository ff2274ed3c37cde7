#pragma once

#include "engine/scene/component.h"

namespace patience {

/// Shrinks an offer's place to nothing while a Solitaire column reaches under it. Those columns do
/// not compress as Spider's do, and the card at the end must stay in sight and within reach.
class GiveWayToCards final : public Component {
 private:
  void OnFrame() override;
  bool CoversACard() const;
};

}  // namespace patience
