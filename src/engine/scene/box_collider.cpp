/*
 * Each query walks the scene's tree anew and keeps no index, so it sees the current placement.
 * Point tests follow a box's rotation, while overlap tests compare upright bounds.
 */
#include "engine/scene/box_collider.h"

#include <climits>

#include "engine/scene/scene.h"
#include "engine/scene/sprite_renderer.h"

namespace patience {
namespace {

template <class Test>
std::vector<BoxCollider*> RunningColliders(Test test) {
  auto all = Scene::Root().GetAllInChildren<BoxCollider>();
  std::erase_if(all, [&](BoxCollider* box) { return !box->IsRunning() || !test(*box); });
  return all;
}

}  // namespace

Rect BoxCollider::Bounds() const {
  return node().LocalToWorld().Bounds(Rect::Around(offset, size));
}

bool BoxCollider::Contains(Vec2 world) const {
  // The second test matters for turned boxes. A unit box at 45 degrees has bounds reaching 0.71,
  // but (0.6, 0.6) becomes (0.85, 0) in its own space and misses.
  return Bounds().Contains(world) && Rect::Around(offset, size).Contains(node().ToLocal(world));
}

std::vector<BoxCollider*> BoxCollider::AllAt(Vec2 world) {
  auto hits = RunningColliders([&](const BoxCollider& box) { return box.Contains(world); });
  std::ranges::stable_sort(hits, {}, [](const BoxCollider* box) {
    const auto* sprite = box->node().GetInChildren<SpriteRenderer>();
    return sprite ? sprite->sortingOrder : INT_MIN;
  });
  // The stable sort ascends, so reversing also puts the later in tree order first among equals.
  std::ranges::reverse(hits);
  return hits;
}

BoxCollider* BoxCollider::TopmostAt(Vec2 world) {
  const auto hits = AllAt(world);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<BoxCollider*> BoxCollider::AllOverlapping(const Rect& world) {
  return RunningColliders([&](const BoxCollider& box) { return box.Bounds().Overlaps(world); });
}

}  // namespace patience
