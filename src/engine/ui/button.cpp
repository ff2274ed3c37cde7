/*
 * Turns pointer states into an animated lift. OnPointerState records the target and the start
 * time, Lift interpolates between them in real time, and Modify applies the result as scale and
 * shade.
 */
#include "engine/ui/button.h"

#include "engine/draw/scene_walk.h"
#include "engine/services.h"

namespace patience {
namespace {

constexpr float kLiftSeconds = 0.08f;
constexpr float kSwell = 0.04f;
constexpr float kPressedShade = 0.14f;
constexpr float kDimmedOpacity = 0.5f;

}  // namespace

float Button::Lift() const {
  return Lerp(m_liftFrom, m_liftTo, Clamp01((Time::RealNow() - m_liftChangedAt) / kLiftSeconds));
}

float Button::HoverScale() const { return interactable && Rises() ? 1 + kSwell * feedback : 1; }

void Button::OnPointerState(bool hovered, bool down) {
  const float lift = down ? -1 : hovered && Rises() ? 1 : 0;
  if (lift == m_liftTo) return;
  // Must come before m_liftTo changes: starting from the lift shown now avoids a jump when the
  // state changes halfway.
  m_liftFrom = Lift();
  m_liftTo = lift;
  m_liftChangedAt = Time::RealNow();
}

void Button::OnDisable() { m_liftFrom = m_liftTo = 0; }

void Button::Modify(DrawState& state) const {
  if (state.forPointer || feedback == 0) return;
  if (!interactable) {
    if (dimWhenNotInteractable) state.tint.a *= kDimmedOpacity;
    return;
  }
  // A state that changed under the pointer, such as a tab turned on, takes its lift away at once.
  const float lift = Rises() ? Lift() : std::min(Lift(), 0.f);
  if (lift == 0) return;
  // With feedback 1, a full press gives scale 0.96 and shade 0.86, a full hover 1.04 and 1.
  const float scale = 1 + lift * kSwell * feedback;
  const float shade = 1 + std::min(lift, 0.f) * kPressedShade;
  // The offset keeps the centre in place: at scale 0.96, x = 50 maps to 48 + 2.
  state.toScreen =
      state.toScreen * Affine{{scale, 0}, {0, scale}, state.rect.Center() * (1 - scale)};
  state.tint = state.tint * Color{shade, shade, shade, 1};
  // Follows only once the lift is at rest, so it does not change with each frame of the animation.
  if (lift == m_liftTo) state.magnification *= scale;
}

}  // namespace patience
