/*
 * Builds the ready-made tweens on `Custom`, giving it one function that notes the start value and
 * one that writes the value for a given progress. Plain tweens go from the noted value to a target
 * through `To`, while punches and shakes run through `Excursion` and end where they began. Fields
 * of the target are written directly; world and local positions go through the node's getters and
 * setters.
 */
#include "engine/anim/tween.h"
#include "engine/draw/graphic.h"

namespace patience::tween {
namespace {

/// From what `get` answers at the first update to `to`.
template <class T, class Get, class Set>
Tween To(const Object& target, T to, float duration, Get get, Set set) {
  // The start and update functions hold separate copies of what they capture, so the start value
  // lives in shared storage that both point to.
  const auto from = std::make_shared<T>();
  return Custom(
      target, duration, [=](float t) { set(t == 1 ? to : Lerp(*from, to, t)); },
      [=] { *from = get(); });
}

/// `field` is a member of `target`, so it lasts as long as the tween.
template <class T>
Tween Field(const Object& target, T& field, T to, float duration) {
  return To(
      target, to, duration, [&field] { return field; }, [&field](T value) { field = value; });
}

Tween Axis(Node& node, int axis, float to, float duration, Vec2 (Node::*get)() const,
           void (Node::*set)(Vec2)) {
  return To(
      node, to, duration, [=, &node] { return (node.*get)()[axis]; },
      [=, &node](float value) {
        // The position is read afresh on each update and only one component replaced, so something
        // else may move the other axis meanwhile, such as `MoveX` beside `MoveY`.
        Vec2 position = (node.*get)();
        position[axis] = value;
        (node.*set)(position);
      });
}

/// Leads `field` from its start value through offsets from it, and back to that value.
template <class T>
Tween Excursion(const Object& target, T& field, std::vector<T> offsets, float duration) {
  // The zeros at both ends make the path leave from the start value and come back to it. Four
  // offsets thus give five legs.
  offsets.insert(offsets.begin(), T(0));
  offsets.push_back(T(0));
  const auto start = std::make_shared<T>();
  const auto apply = [=, &field](float t) {
    const int legs = offsets.size() - 1;
    // At t = 1 with five legs the product is 5, one past the last leg; the clamp keeps leg 4,
    // whose own progress is then 1.
    const int leg = std::clamp(static_cast<int>(t * legs), 0, legs - 1);
    field = *start + Lerp(offsets[leg], offsets[leg + 1], Evaluate(Ease::OutQuad, t * legs - leg));
  };
  // Each leg is eased by itself, so the progress over the whole must stay linear or the legs would
  // take unequal times.
  return Custom(target, duration, apply, [=, &field] { *start = field; }).SetEase(Ease::Linear);
}

// 0.5 seconds at a vibrato of 10 give 5 swings. The minimum of 2 leaves at least one offset
// between the zeros, without which nothing would move.
int SwingCount(float duration, int vibrato) { return std::max(2, int(duration * vibrato)); }

template <class T>
Tween Punch(Node& node, T& field, T punch, float duration, int vibrato, float elasticity) {
  const int swings = SwingCount(duration, vibrato);
  std::vector<T> offsets;
  for (int i = 0; i + 1 < swings; ++i) {
    // Swings shrink evenly and every second one goes the other way, scaled by the elasticity. A
    // punch of 1 with 5 swings and elasticity 0.5 gives 1, -0.4, 0.6 and -0.2. An elasticity of 0
    // never passes the start value to the other side.
    offsets.push_back(punch * (1 - float(i) / swings) * (i % 2 ? -Clamp01(elasticity) : 1.f));
  }
  return Excursion(node, field, std::move(offsets), duration);
}

}  // namespace

Tween Value(const Object& target, float from, float to, float duration,
            std::function<void(float)> set) {
  // The start is the given number, not something read from the target, so `set` alone decides what
  // changes.
  return To(
      target, to, duration, [from] { return from; }, std::move(set));
}

Tween Move(Node& node, Vec2 world, float duration) {
  return To(node, world, duration, std::bind_front(&Node::Position, &node),
            std::bind_front(&Node::SetPosition, &node));
}

Tween MoveX(Node& node, float worldX, float duration) {
  return Axis(node, 0, worldX, duration, &Node::Position, &Node::SetPosition);
}

Tween MoveY(Node& node, float worldY, float duration) {
  return Axis(node, 1, worldY, duration, &Node::Position, &Node::SetPosition);
}

Tween MoveLocal(Node& node, Vec2 local, float duration) {
  return To(node, local, duration, std::bind_front(&Node::LocalPosition, &node),
            std::bind_front(&Node::SetLocalPosition, &node));
}

Tween MoveLocalX(Node& node, float x, float duration) {
  return Axis(node, 0, x, duration, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween MoveLocalY(Node& node, float y, float duration) {
  return Axis(node, 1, y, duration, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween MoveAnchored(Node& node, Vec2 anchored, float duration) {
  return Field(node, node.anchoredPosition, anchored, duration);
}

Tween MoveAnchoredX(Node& node, float x, float duration) {
  return Field(node, node.anchoredPosition.x, x, duration);
}

Tween MoveAnchoredY(Node& node, float y, float duration) {
  return Field(node, node.anchoredPosition.y, y, duration);
}

Tween Scale(Node& node, Vec2 scale, float duration) {
  return Field(node, node.scale, scale, duration);
}

Tween Scale(Node& node, float scale, float duration) { return Scale(node, Vec2(scale), duration); }

Tween Size(Node& node, Vec2 sizeDelta, float duration) {
  return Field(node, node.sizeDelta, sizeDelta, duration);
}

Tween Rotate(Node& node, float degrees, float duration) {
  return Field(node, node.rotation, degrees, duration);
}

Tween RotateWorld(Node& node, float degrees, float duration) {
  return To(node, degrees, duration, std::bind_front(&Node::WorldRotation, &node),
            [&node](float value) { node.rotation += value - node.WorldRotation(); });
}

Tween RotateY(Node& node, float degrees, float duration) {
  return Field(node, node.rotationY, degrees, duration);
}

Tween Fade(Node& node, float opacity, float duration) {
  return Field(node, node.opacity, opacity, duration);
}

Tween Fade(Graphic& graphic, float alpha, float duration) {
  return Field(graphic, graphic.color.a, alpha, duration);
}

Tween Tint(Graphic& graphic, Color color, float duration) {
  // Writes the whole color, alpha included, so a `Fade` of the same graphic running alongside
  // would be overwritten or overwrite it.
  return Field(graphic, graphic.color, color, duration);
}

Tween PunchPosition(Node& node, Vec2 punch, float duration, int vibrato, float elasticity) {
  // The value found at the first update is the one returned to, so the node should be at rest by
  // then.
  return Punch(node, node.anchoredPosition, punch, duration, vibrato, elasticity);
}

Tween PunchScale(Node& node, Vec2 punch, float duration, int vibrato, float elasticity) {
  return Punch(node, node.scale, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(Node& node, float degrees, float duration, int vibrato, float elasticity) {
  return Punch(node, node.rotation, degrees, duration, vibrato, elasticity);
}

Tween ShakePosition(Node& node, float strength, float duration, int vibrato) {
  constexpr float kGoldenAngle = 2.39996f;  // successive directions never repeat or bunch
  const int swings = SwingCount(duration, vibrato);
  std::vector<Vec2> offsets;
  for (int i = 0; i + 1 < swings; ++i) {
    const Vec2 direction(std::cos(i * kGoldenAngle), std::sin(i * kGoldenAngle));
    // The reach shrinks evenly: strength 10 with 4 swings gives distances of 10, 7.5 and 5, the
    // first straight along x, before the return to the start.
    offsets.push_back(direction * strength * (1 - float(i) / swings));
  }
  return Excursion(node, node.anchoredPosition, std::move(offsets), duration);
}

}  // namespace patience::tween
