/*
 * Scales its node down or up a little each frame, depending on whether a card in the Solitaire
 * columns overlaps the node's place. With no table shown it grows back to full size.
 */
#include "rewards/offers/give_way_to_cards.h"

#include <algorithm>

#include "engine/scene/box_collider.h"
#include "engine/services.h"
#include "solitaire/game_manager.h"

namespace patience {
namespace {

constexpr float kShrinkSeconds = 0.15f;

}  // namespace

void GiveWayToCards::OnFrame() {
  const float step = Time::Delta() / kShrinkSeconds;
  node().SetScale(std::clamp(node().scale.x + (CoversACard() ? -step : step), 0.0f, 1.0f));
}

bool GiveWayToCards::CoversACard() const {
  const GameManager* table = GameManager::Instance();
  if (!table || !table->IsShown()) return false;
  // Measured in the parent's space, without the node's own scale. Otherwise shrinking would
  // uncover the card, and the node would grow and shrink by turns.
  const Rect atFullSize =
      node().Parent()->LocalToWorld().Bounds(Rect::Around(node().LocalPosition(), node().Size()));
  for (int i = 0; i < GameManager::TABLE_COLS; ++i) {
    for (const auto& card : table->Cards(Solitaire::Column(i))) {
      // A win animation may destroy cards that the columns still list.
      if (card && card->cardCollider().Bounds().Overlaps(atFullSize)) return true;
    }
  }
  return false;
}

}  // namespace patience
