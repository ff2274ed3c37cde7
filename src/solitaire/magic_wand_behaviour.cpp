/*
 * Forwards the wand's strike to the callback, if one is set, and destroys the effect afterwards.
 */
#include "solitaire/magic_wand_behaviour.h"

#include "engine/scene/node.h"

namespace patience {

void MagicWandBehaviour::OnMagicWandKnock() {
  if (mKnockOnCallback) mKnockOnCallback();
}

void MagicWandBehaviour::OnMagicWandOver() {
  // The wand is a child of the effect; without a parent it destroys itself.
  Node* effect = node().Parent();
  (effect ? *effect : node()).Destroy();
}

}  // namespace patience
