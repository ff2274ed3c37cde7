#pragma once

#include "engine/scene/node.h"

namespace patience {

/// The bar at the bottom, with a group of buttons for the home screen and one for a running game.
/// In the newer flow the home group is an overlay over the game.
class BottomPanel final : public Component {
 public:
  /// Null while the bar is not open.
  static BottomPanel* Find();

  void ForceHideInGame();
  void ForceHideAll();
  /// In a game, lets the in-game group appear anew.
  void Reactive();
  /// Offers the guide's steps that are due at home; true when the home queue must wait for one.
  bool ProcessBackToHomeGuide();
  /// Points at the bag while it has something new, until it has once been opened so.
  void BagFingerHint();

  void onClickUndo();
  void onTriggerPress(bool bStartPress);
};

Node& BuildBottomPanel(Node& parent);

}  // namespace patience
