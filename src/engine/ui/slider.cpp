/*
 * Keeps a value within its limits and shows it as the fill of an image and the place of a handle.
 * Pointer input and callers both go through SetValue, which updates the picture before it tells
 * the listeners.
 */
#include "engine/ui/slider.h"

#include "engine/scene/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace patience {

Slider::Slider(Image& fill, Node* handle) : m_fill(fill), m_handle(handle) {}

Image& Slider::FillImage() const { return *m_fill; }

void Slider::OnCreate() {
  if (!m_handle) return;
  auto& area = node().Add<Button>();
  area.feedback = 0;
  area.pressed.Add(this, &Slider::FollowPointer);
  area.dragged.Add(this, &Slider::FollowPointer);
}

void Slider::SetValue(float value) {
  // NaN becomes the minimum, as do all values if the limits are crossed.
  value = std::isnan(value) ? minValue : std::max(minValue, std::min(value, maxValue));
  if (wholeNumbers) value = std::round(value);
  if (std::exchange(m_value, value) == value) return;
  OnLayout();
  onValueChanged.Raise(value);
}

void Slider::OnLayout() {
  // Equal limits would divide by zero.
  const float share = maxValue > minValue ? (m_value - minValue) / (maxValue - minValue) : 0;
  m_fill->fillAmount = Clamp01(share);
  if (m_handle) m_handle->anchorMin.x = m_handle->anchorMax.x = Clamp01(share);
}

void Slider::FollowPointer(const PointerEvent& event) {
  const Rect track = node().LocalRect();
  const float x = node().ToLocal(Camera::ScreenToWorld(event.position)).x;
  // On a track 200 wide that starts at -100, a pointer at 50 gives 0.75.
  SetValue(Lerp(minValue, maxValue, (x - track.x) / track.width));
}

}  // namespace patience
