/*
 * Builds the pieces that prize screens have in common: a chest that bursts open, the claim and
 * close buttons, turning rays and a paper card. AddBurstingChest creates the nodes but only
 * returns the Clip that moves them, so the caller can add tracks of its own before giving it to an
 * Animator. AddPrizeLight, by contrast, gives its rays an Animator of their own. The order in
 * which nodes are added matters throughout, as later siblings are drawn over earlier ones.
 */
#include "rewards/offers/prize_view.h"

#include "engine/anim/particle_emitter.h"
#include "gameflow/effects/ornaments.h"

namespace patience {
namespace {

// Speed, spread and gravity all follow `size`, so the burst keeps its shape at any scale. For a
// chest of 248 the source lies 31 above the middle and the sparks leave at 124 to about 397 units
// a second.
Node& AddSparks(Node& parent, float size) {
  Node& source = kit::Group(parent, place::Center(0, size / 8, 0, 0), "Sparks");
  source.Add<ParticleEmitter>(ParticleSettings{.sprite = Sprite("particles/spark"),
                                               .burst = 28,
                                               .rate = 5,
                                               .duration = INFINITY,
                                               .life = {0.7f, 1.3f},
                                               .speed = {size / 2, size * 1.6f},
                                               .direction = {10, 170},
                                               .size = {16, 36},
                                               .area = {size / 2, 0},
                                               .gravity = {0, -size},
                                               .colors = {theme::kGold, theme::kPaper}});
  return source;
}

/// Swings that grow until `until`.
Clip::Keys Rattle(float until) {
  constexpr int kSwings = 7;
  constexpr float kWidest = 10;
  Clip::Keys keys{{0, 0}};
  // The swings change sides and widen step by step. With `until` at 1.1, the first key is 1.4
  // degrees at 0.16 seconds and the sixth is -8.6 degrees at 0.94; kWidest itself is never
  // reached.
  for (int i = 1; i < kSwings; ++i) {
    keys.push_back({until * i / kSwings, (i % 2 ? kWidest : -kWidest) * i / kSwings});
  }
  keys.push_back({until, 0});
  return keys;
}

}  // namespace

Clip AddBurstingChest(Node& parent, const ChestLook& look) {
  Node& light = ornaments::Rays(parent, place::Sized(2.2f * look.size, 2.2f * look.size));
  Node& chest = kit::Group(parent, place::Sized(look.size, look.size), "Chest");
  Node& closed = kit::Picture(chest, place::Fill(), look.closed).node();
  Node& open = kit::Picture(chest, place::Fill(), look.open).node();
  Node& sparks = AddSparks(parent, look.size);
  // These stay hidden until the clip's Shown tracks bring them in at `opensAt`. Until the clip
  // plays, only the closed chest is seen.
  for (Node* later : {&light, &open, &sparks}) later->SetActive(false);

  const float at = look.opensAt;
  // The squash acts on the node that holds both pictures, so it carries on across the swap, while
  // the rattle turns the closed one alone. With `opensAt` at 1.1 the chest starts to sink at 0.85,
  // is lowest at 1.05, tallest at 1.2 and settled at 1.4. `opensAt` must be at least 0.25, or the
  // first squash key would fall before the clip starts.
  return Clip()
      .Rotation(closed, Rattle(at))
      .ScaleY(chest, {{at - 0.25f, 1}, {at - 0.05f, 0.84f}, {at + 0.1f, 1.14f}, {at + 0.3f, 1}})
      .Scale(light, {{at, 0.2f}, {at + 0.3f, 1, Ease::OutCubic}})
      .Shown(closed, 0, at)
      .Shown(open, at)
      .Shown(light, at)
      .Shown(sparks, at);
}

Button& AddClaimButton(Node& parent, float y) {
  Button& button = kit::TextButton(parent, place::Center(0, y, 344, 88),
                                   {.name = "Claim", .term = "Claim", .size = theme::kTitleText});
  kit::Outline(button.node(), place::Fill(), theme::kGold, theme::kButtonCorner);
  button.dimWhenNotInteractable = false;  // it grows and shrinks instead
  return button;
}

Button& AddCloseButton(Node& parent) {
  constexpr float kSize = 64;
  Button& button = kit::IconButton(parent, place::Center(264, 476, kSize, kSize), "Close", "close");
  // The disc is added after the icon, so it has to be moved to the front of the siblings to be
  // drawn behind it.
  kit::Box(button.node(), place::Fill(), theme::kFeltDark, kSize / 2).node().SetAsFirstSibling();
  kit::Outline(button.node(), place::Fill(), theme::kGold, kSize / 2, 2);
  return button;
}

Image& AddPrizeLight(Node& parent, const Place& place) {
  Image& light = kit::Picture(parent, place, "items/rays");
  // A full turn at an even pace ends where it began, so the loop has no visible seam.
  light.node().Add<Animator>().Add(
      "Turn", Clip().Rotation(light.node(), {{0, 0}, {16, -360, Ease::Linear}}).Loop());
  return light;
}

void AddPrizePaper(Node& card) {
  kit::Box(card, place::Fill(), theme::kGold, theme::kButtonCorner);
  kit::Outline(card, place::Fill(), theme::kGoldEdge, theme::kButtonCorner, 2.5f);
  // The inset of 8 leaves a gold rim of that width, and the smaller corner radius lets the paper's
  // corners follow the outer ones.
  kit::Box(card, place::Fill(8), theme::kPaper, theme::kButtonCorner - 6);
}

}  // namespace patience
