/*
 * Scrolls by changing the content's anchored position. Drag and wheel events set it directly, and
 * OnLateFrame measures the speed during a drag, coasts after it and reports changes, whoever made
 * them. Positions are checked against Range, which is worked out afresh each time, so the content
 * or view may change size between calls.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/camera.h"
#include "engine/services.h"
#include "engine/ui/pointer.h"

namespace patience {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.05f;
constexpr float kRestingSpeed = 8;         // units a second
constexpr float kSpringRate = 14;          // how fast an overscroll shrinks, per second
constexpr float kOverscrollShare = 0.35f;  // of the pointer's way beyond the end
constexpr float kWheelStep = 90;

}  // namespace

void ScrollView::OnCreate() {
  dragBegan.Add(this, &ScrollView::BeginDrag);
  dragged.Add(this, &ScrollView::Drag);
  dragEnded.Add(this, [this] { m_grab.reset(); });
  wheeled.Add(this, &ScrollView::Wheel);
}

void ScrollView::OnDisable() {
  // A disabled area is not sent dragEnded, and a grab left behind would block coasting and the
  // wheel later on.
  m_grab.reset();
  StopMovement();
}

Rect ScrollView::Range() const {
  const Rect view = node().LocalRect();
  Affine toView;
  for (const Node* at = content.Get(); at && at != &node(); at = at->Parent()) {
    // Carries the content's rectangle up through each parent's scale and position until it is in
    // the view's space.
    toView = Affine{{at->scale.x, 0}, {0, at->scale.y}, at->LocalPosition()} * toView;
  }
  Rect bounds = toView.Bounds(content->LocalRect());
  // Content smaller than the view counts as filling it, grown about its pivot.
  const Vec2 spare = glm::max(view.Size() - bounds.Size(), 0.f);
  // In a view of 100, content 60 high with its pivot at the top gains 40 below, so it stays at the
  // top and has no way to scroll.
  bounds = Rect::Between(bounds.Min() - spare * content->pivot,
                         bounds.Max() + spare * (1.f - content->pivot));
  return Rect::Between(content->anchoredPosition + view.Max() - bounds.Max(),
                       content->anchoredPosition + view.Min() - bounds.Min());
}

Vec2 ScrollView::NormalizedPosition() const {
  constexpr float kNoRoom = 0.01f;
  // An axis without room keeps these values, which stand for the top left.
  Vec2 position(0, 1);
  if (!content) return position;
  const Rect range = Range();
  for (int axis : {0, 1}) {
    if (range.Size()[axis] < kNoRoom) continue;
    position[axis] = (range.Max() - content->anchoredPosition)[axis] / range.Size()[axis];
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  if (!content) return;
  const Rect range = Range();
  content->anchoredPosition +=
      (range.Max() - position * range.Size() - content->anchoredPosition) * Axes();
  StopMovement();
}

Tween ScrollView::TweenNormalizedPosition(Vec2 position, float duration) {
  // Both callbacks copy the pointer, so the position that one records is the start from which the
  // other interpolates.
  const auto from = std::make_shared<Vec2>();
  return tween::Custom(
      *this, duration, [=, this](float t) { SetNormalizedPosition(Lerp(*from, position, t)); },
      [=, this] { *from = NormalizedPosition(); });
}

Vec2 ScrollView::PointerInView(const PointerEvent& event) const {
  return node().ToLocal(Camera::ScreenToWorld(event.position));
}

void ScrollView::BeginDrag(const PointerEvent& event) {
  if (!content) return;
  tween::Kill(*this);
  StopMovement();
  m_grab = content->anchoredPosition - PointerInView(event);
}

void ScrollView::Drag(const PointerEvent& event) {
  if (!content || !m_grab) return;
  const Rect range = Range();
  const Vec2 wanted = PointerInView(event) + *m_grab;
  // Within the range both ends of the Lerp are equal; 100 units beyond it, the content moves only
  // 35 beyond.
  const Vec2 held = Lerp(glm::clamp(wanted, range.Min(), range.Max()), wanted, kOverscrollShare);
  content->anchoredPosition += (held - content->anchoredPosition) * Axes();
}

void ScrollView::Wheel(const PointerEvent& event) {
  if (!content || m_grab) return;
  tween::Kill(*this);
  StopMovement();
  const Rect range = Range();
  // A positive notch moves vertical content down by 90 units, towards its top. The clamp below
  // gives the wheel no overscroll.
  const Vec2 step = (vertical ? Vec2(0, -1) : Vec2(1, 0)) * event.delta.y * kWheelStep;
  const Vec2 wanted = glm::clamp(content->anchoredPosition + step, range.Min(), range.Max());
  content->anchoredPosition += (wanted - content->anchoredPosition) * Axes();
}

void ScrollView::Coast(float delta) {
  const Rect range = Range();
  for (int axis : {0, 1}) {
    if (Axes()[axis] == 0) continue;
    float& position = content->anchoredPosition[axis];
    float& speed = m_velocity[axis];
    // The power makes the slowdown independent of the frame rate: after half a second about 22% of
    // the speed is left.
    speed = std::abs(speed) < kRestingSpeed ? 0 : speed * std::pow(kSpeedLeftAfterASecond, delta);
    position += speed * delta;
    const float inside = glm::clamp(position, range.Min()[axis], range.Max()[axis]);
    const float excess = position - inside;
    if (std::abs(excess) < 0.01f) continue;
    const float keep = std::exp(-kSpringRate * delta);
    // The speed shrinks twice as fast as the overscroll, so that inertia does not hold out against
    // the spring.
    speed *= keep * keep;
    position = std::abs(excess) < 0.5f ? inside : inside + excess * keep;
  }
}

void ScrollView::OnLateFrame() {
  const float delta = Time::RealDelta();
  if (!content || delta <= 0) return;
  if (m_grab) {
    // m_reported still holds last frame's position. The blend evens out jitter, and a pause before
    // letting go lowers the speed by 40% a frame, so a held list does not fly off.
    m_velocity = Lerp(m_velocity, (content->anchoredPosition - m_reported.Min()) / delta, 0.4f);
  } else {
    Coast(delta);
  }
  const Vec2 position = content->anchoredPosition, size = content->Size();
  const Rect now{position.x, position.y, size.x, size.y};
  if (std::exchange(m_reported, now) == now) return;
  // What the list carried under a resting pointer is no longer under it.
  if (!m_grab) Pointer::Current().Recheck();
  onValueChanged.Raise(NormalizedPosition());
}

}  // namespace patience
