/*
 * Gathers the graphics once at creation, then drives them all with one alpha, which Swing moves on
 * from the first target's present opacity. After the last way, `restore` writes the noted starting
 * alpha instead.
 */
#include "shell/actions/fade_action.h"

#include "engine/scene/sprite_renderer.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/actions/swing.h"

namespace patience {

template <class Kind>
void FadeAction::Collect() {
  for (Graphic* target : node().GetAllInChildren<Kind>()) {
    if (fadeChild || &target->node() == &node()) m_targets.emplace_back(target);
  }
}

void FadeAction::OnCreate() {
  // The order matters: the first target found supplies the opacity for all the others.
  Collect<SpriteRenderer>();
  Collect<Text>();
  Collect<Image>();
}

float FadeAction::Opacity(float fallback) const {
  return !m_targets.empty() && m_targets.front() ? m_targets.front()->color.a : fallback;
}

void FadeAction::OnFirstFrame() {
  SetFadeSpeed();
  After(startDelay, [this] { isStart = true; });
  // Noted before the first pulse, since OnFrame changes nothing until isStart is set.
  oldAlpha = Opacity(oldAlpha);
}

void FadeAction::OnFrame() {
  const bool pulsing = fading || HasTimesLeft(times);
  // With `restore` set, the old alpha is written again on every idle frame, overriding changes
  // made elsewhere.
  if (!isStart || (!pulsing && !restore)) return;
  const float alpha =
      pulsing ? Swing(Opacity(1), minOpacity, maxOpacity, Time::Delta(), fadeSpeed, times)
              : oldAlpha;
  for (const auto& target : m_targets) {
    if (target) target->color.a = alpha;
  }
}

}  // namespace patience
