/*
 * Assembles decorative pieces from kit nodes under a given parent, and answers the node or widget
 * that a caller may want to adjust. Movement comes from looping clips or particle emitters
 * attached on the spot, so the pieces need no update code and share no state. Ribbon titles are
 * built on the headline. Both hands come back inactive, and the caller activates them when they
 * are wanted.
 */
#include "gameflow/effects/ornaments.h"

#include "engine/anim/animator.h"
#include "engine/anim/particle_emitter.h"

namespace patience::ornaments {

Node& Rays(Node& parent, const Place& place) {
  Node& light = kit::Group(parent, place, "Light");
  kit::Picture(light, place::Fill(), "items/glow", theme::kGold.WithAlpha(0.55f));
  Node& rays = kit::Picture(light, place::Fill(), "items/rays", theme::kGold).node();
  // A turn takes 24 seconds. The linear ease and a full -360 degrees make the end of the loop meet
  // its start without a jerk.
  rays.Add<Animator>().Add("Turn",
                           Clip().Rotation(rays, {{0, 0}, {24, -360, Ease::Linear}}).Loop());
  return light;
}

Text& Ribbon(Node& parent, const Place& place, std::string term) {
  Node& ribbon = kit::Picture(parent, place, "items/ribbon").node();
  // Fractions of the ribbon's own size, so the title keeps to the same part of the picture
  // whatever place the ribbon is given.
  constexpr Place kFace{{0.15f, 0.41f}, {0.85f, 0.86f}};
  Text& title = Headline(ribbon, kFace, std::move(term), 36);
  title.wrap = false;
  // The headline has just set an opaque outline; here it is cleared and a shadow takes its place.
  title.outline = kClear;
  title.shadow = true;
  return title;
}

void RibbonTitle(const kit::DialogFrame& frame, std::string term) {
  frame.close.node().SetActive(false);
  Ribbon(*frame.title.node().Parent(), place::Top(0, -20, 540, 126), std::move(term));
}

Node& Confetti(Node& parent, Vec2 from) {
  Node& source = kit::Group(parent, place::Center(from.x, from.y, 0, 0), "Confetti");
  // A layout on the parent would otherwise move the source away from the given point.
  source.ignoreLayout = true;
  source.Add<ParticleEmitter>(
      ParticleSettings{.sprite = Sprite("particles/confetti"),
                       .burst = 60,
                       .life = {1.2f, 2.2f},
                       .speed = {260, 720},
                       .direction = {20, 160},
                       .size = {16, 28},
                       .spin = {-420, 420},
                       .gravity = {0, -640},
                       .drag = 0.8f,
                       .endScale = 0.8f,
                       .colors = {theme::kGold, theme::kPaper, Color::Hex(0xE53935),
                                  Color::Hex(0x4FC38A), Color::Hex(0x5B9BFF)}});
  return source;
}

Node& Sparkles(Node& parent, const Place& place) {
  Node& source = kit::Group(parent, place, "Sparkles");
  // The infinite duration keeps the emitter going, and the burst shows the first 12 sparks at once
  // instead of leaving them to the rate.
  source.Add<ParticleEmitter>(ParticleSettings{.sprite = Sprite("particles/spark"),
                                               .burst = 12,
                                               .rate = 30,
                                               .duration = INFINITY,
                                               .life = {0.4f, 0.8f},
                                               .speed = {40, 130},
                                               .size = {14, 26},
                                               .colors = {theme::kGold, theme::kPaper}});
  return source;
}

Node& Well(Node& parent, const Place& place) {
  return kit::Box(parent, place, Color::Hex(0x11503A), theme::kDialogCorner).node();
}

Node& Finger(Node& button) {
  Node& finger = kit::Picture(button, place::Top(-11, 30, 76, 76), "items/pointing_hand").node();
  finger.name = "Finger";
  // The half turn makes the hand point down. The clip then moves it between 30 and 48 and ends
  // where it began, so the loop is smooth.
  finger.rotation = 180;
  finger.Add<Animator>().Add("Point", Clip().Y(finger, {{0, 30}, {0.45f, 48}, {0.9f, 30}}).Loop());
  finger.SetActive(false);
  return finger;
}

Node& TappingFinger(Node& parent, Vec2 at) {
  constexpr float kTouch = 0.45f, kPeriod = 1.2f;
  // The fingertip's place in the 96-unit picture: 34 from the left and 5 below the top. As the
  // pivot it makes the hand tilt around its tip, and position (0, 0) puts the tip exactly on the
  // point.
  constexpr Vec2 kFingertip{34 / 96.f, 1 - 5 / 96.f};
  Node& finger = kit::Group(parent, place::Center(at.x, at.y, 0, 0), "Finger");
  Node& ripple = kit::Outline(finger, place::Sized(88, 88), theme::kGold, 44, 5).node();
  Node& hand = kit::Picture(finger, place::Sized(96, 96), "items/pointing_hand").node();
  hand.pivot = kFingertip;
  hand.rotation = 20;
  // All four tracks share one period. The hand arrives at 0.45 s, and only then does the ripple
  // appear, growing and fading over the remaining 0.75 s. Its opacity is 0 at both ends of the
  // loop, which hides the jump in scale from 1 back to 0.2.
  finger.Add<Animator>().Add(
      "Tap", Clip()
                 .X(hand, {{0, 10}, {kTouch, 0}, {kPeriod, 10}})
                 .Y(hand, {{0, -20}, {kTouch, 0}, {kPeriod, -20}})
                 .Scale(ripple, {{0, 0.2f}, {kTouch, 0.2f}, {kPeriod, 1, Ease::OutCubic}})
                 .Opacity(ripple, {{0, 0}, {kTouch, 0}, {kTouch + 0.05f, 1}, {kPeriod, 0}})
                 .Loop());
  finger.SetActive(false);
  return finger;
}

Text& Headline(Node& parent, const Place& place, std::string term, float size, Color color) {
  Text& label = kit::Label(parent, place,
                           {.term = std::move(term), .size = size, .color = color, .bold = true});
  label.outline = theme::kBar.WithAlpha(1);  // it must stand out from the rays too
  return label;
}

Text& ContinueHint(Node& parent, const Place& place) {
  Text& hint =
      kit::Label(parent, place, {.term = "Tap to continue", .color = kWhite, .shadow = true});
  hint.node().Add<Animator>().Add(
      "Blink", Clip().Opacity(hint.node(), {{0, 1}, {0.8f, 0.6f}, {1.6f, 1}}).Loop());
  return hint;
}

Button& TapAnywhere(Node& root, std::string name) {
  Button& button = kit::BareButton(root, place::Fill(), std::move(name));
  button.feedback = 0;
  return button;
}

}  // namespace patience::ornaments
