#pragma once

#include <string>

#include "engine/ui/kit/kit.h"

// What the templates of the festive screens share.

namespace patience::ornaments {

/// Golden rays that turn slowly, over a glow.
Node& Rays(Node& parent, const Place& place);
/// A red ribbon; answers its title.
Text& Ribbon(Node& parent, const Place& place, std::string term);
/// Crowns a dialog with a ribbon, in place of its plain title and its close button.
void RibbonTitle(const kit::DialogFrame& frame, std::string term);
/// One shower of confetti from a point, whenever the parent appears.
Node& Confetti(Node& parent, Vec2 from);
/// Golden sparks that well up around a point for as long as it is shown.
Node& Sparkles(Node& parent, const Place& place);
/// A panel of felt, on which to set something off from the paper.
Node& Well(Node& parent, const Place& place);
/// A hand that hovers over a button and points down at it. It starts hidden.
Node& Finger(Node& button);
/// A hand that keeps tapping a point of its parent, measured from the centre. It starts hidden.
Node& TappingFinger(Node& parent, Vec2 at);
/// White bold text for a dimmed screen.
Text& Headline(Node& parent, const Place& place, std::string term, float size = theme::kHugeText,
               Color color = kWhite);
/// "Tap to continue", gently blinking.
Text& ContinueHint(Node& parent, const Place& place);
/// A button without a look that takes a tap anywhere on the screen.
Button& TapAnywhere(Node& root, std::string name);

}  // namespace patience::ornaments
