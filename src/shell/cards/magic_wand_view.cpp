/*
 * Assembles the wand effect from a glow, a burst of sparks and a wand with a glitter trail, all
 * timed by a single clip. The clip swings the wand in, lands its star on the root's origin at
 * kKnock, sets off burst and glow there, and fades out. Its two signals pass the knock and the end
 * to MagicWandBehaviour.
 */
#include "shell/cards/magic_wand_view.h"

#include "engine/anim/animator.h"
#include "engine/anim/particle_emitter.h"
#include "engine/ui/kit/kit.h"
#include "solitaire/magic_wand_behaviour.h"

namespace patience {
namespace {

// Spider's lock leaves 1.7 s for the knock at the slowest animation speed.
constexpr float kKnock = 1.0f;
// Comes after the last key, the wand's fade-out at 1.8 seconds, so the end is not reported while
// the wand is still visible.
constexpr float kOver = 1.9f;
constexpr float kWandSize = 168;
constexpr int kOverCards = 9000;
// In the picture, from its centre, in sizes.
constexpr Vec2 kStar{0.146f, 0.156f};
constexpr Vec2 kGrip{-0.36f, -0.38f};

ParticleSettings Sparks(int burst, Spread speed) {
  return {.sprite = Sprite("particles/spark"),
          .burst = burst,
          .speed = speed,
          .size = {16, 36},
          .gravity = {0, -160},
          .drag = 1.5f,
          .colors = {kWhite, theme::kGold, Color::Hex(0xC79BFF)}};
}

}  // namespace

Node& BuildMagicWand(Node& parent) {
  Node& root = parent.AddChild("MagicWandEffect");
  root.Add<Canvas>(SortingLayer::Default, kOverCards);
  Node& flash = kit::Picture(root, place::Sized(260, 260), "items/glow").node();
  Node& burst = root.AddChild("Burst");
  burst.Add<ParticleEmitter>(Sparks(32, {140, 420}));
  // Kept inactive until the clip shows it at kKnock, so the sparks do not fly early.
  burst.SetActive(false);

  // The wand turns about its grip, which is placed so that the star comes to rest on the origin.
  const Vec2 rest = (kGrip - kStar) * kWandSize;
  const Vec2 picture = -kGrip * kWandSize;
  Node& wand = root.AddChild("MagicWand");
  // Sits on the star, at -rest from the grip, and so travels with it as the wand turns.
  Node& trail = kit::Group(wand, place::Center(-rest.x, -rest.y, 0, 0), "Trail");
  ParticleSettings glitter = Sparks(0, {20, 90});
  // A steady stream in place of a burst: 28 a second until the knock, so about 28 sparks.
  glitter.rate = 28;
  glitter.duration = kKnock;
  trail.Add<ParticleEmitter>(glitter);
  kit::Picture(wand, place::Center(picture.x, picture.y, kWandSize, kWandSize), "items/wand");

  auto& behaviour = wand.Add<MagicWandBehaviour>();
  auto& animator = wand.Add<Animator>();
  animator.Add(
      "Knock",
      Clip()
          .X(wand, {{0, rest.x + 70}, {0.45f, rest.x + 16, Ease::OutCubic}, {kKnock, rest.x}})
          .Y(wand, {{0, rest.y - 170}, {0.45f, rest.y + 10, Ease::OutCubic}, {kKnock, rest.y}})
          .Rotation(wand, {{0, -20},
                           {0.35f, 24},
                           {0.55f, 8},
                           {0.85f, 48},
                           {kKnock, 0, Ease::InCubic},
                           {1.3f, 20, Ease::OutCubic}})
          .Opacity(wand, {{0, 0}, {0.25f, 1}, {1.4f, 1}, {1.8f, 0}})
          .Shown(burst, kKnock)
          .Shown(flash, kKnock)
          .Scale(flash, {{kKnock, 0.2f}, {1.4f, 1.3f, Ease::OutCubic}})
          .Opacity(flash, {{kKnock, 1}, {1.6f, 0}})
          .Signal(kKnock, "Knock")
          .Signal(kOver, "Over"));
  // These names must match the clip's signals, or the behaviour is never told.
  animator.On("Knock").Add(&behaviour, &MagicWandBehaviour::OnMagicWandKnock);
  animator.On("Over").Add(&behaviour, &MagicWandBehaviour::OnMagicWandOver);
  return root;
}

}  // namespace patience
