/*
 * Builds the reveal dialog: an overlay whose backdrop serves as the mask, a container that the
 * panel flies about, and in it the card with its layers. One clip drives the layers; BuildGlory
 * and BuildFlippingCard both write tracks into it before it is moved into the animator. Its signal
 * goes to ShopCardFaceAnimation and from there to the panel, which starts the flight out.
 */
#include "engine/anim/animator.h"
#include "engine/anim/particle_emitter.h"
#include "engine/ui/kit/kit.h"
#include "rewards/shop/reveal/shop_card_face_animation.h"
#include "rewards/shop/reveal/shop_card_face_new_comming_panel.h"
#include "shell/cards/card_images.h"

namespace patience {
namespace {

// Seconds into the flip. The face turns up to the wand's sound, and the flight that follows the
// clip lands on the seal's.
constexpr float kHalfTurn = 0.18f;
constexpr float kFaceUp = 1.2f;
// The flight out starts here. With 0.6 seconds of flight before the clip and 0.9 after it, the
// card lands at 0.6 + 3.25 + 0.9 = 4.75 on the sounds' clock, close to their 4.7.
constexpr float kEnd = 3.25f;
constexpr float kGloryFades = kEnd - 0.3f;

/// Rays and a title behind the new face.
Node& BuildGlory(Node& card, Clip& flip) {
  Node& glory = kit::Group(card, place::Fill(), "Glory");
  Node& rays = kit::Picture(glory, place::Sized(460, 460), "items/rays", theme::kGold).node();
  kit::Picture(glory, place::Sized(340, 380), "items/glow", theme::kGold).fit = Image::Fit::Stretch;
  Node& ribbon = kit::Picture(glory, place::Top(0, 72, 288, 67), "items/ribbon").node();
  kit::Label(ribbon, place::Center(0, 9, 206, 30),
             {.term = "NewCardFace", .size = 20, .color = kWhite, .bold = true});
  // The glory fades in from 1.2 to 1.5, holds to 2.95 and is gone at 3.25, so that it does not fly
  // along with the card.
  flip.Rotation(rays, {{kFaceUp, 0}, {kEnd, -50, Ease::Linear}})
      .Opacity(glory, {{kFaceUp, 0}, {kFaceUp + 0.3f, 1}, {kGloryFades, 1}, {kEnd, 0}});
  return glory;
}

Node& BuildSparks(Node& card) {
  Node& sparks = card.AddChild("Sparks");
  sparks.Add<ParticleEmitter>(ParticleSettings{.sprite = Sprite("particles/spark"),
                                               .burst = 48,
                                               .life = {0.8f, 1.6f},
                                               .speed = {200, 520},
                                               .size = {14, 32},
                                               .drag = 2,
                                               .colors = {theme::kGold, kWhite}});
  return sparks;
}

/// The grade's preview turns to the back, which trembles and turns to the new face.
Node& BuildFlippingCard(Node& container) {
  Node& card = kit::Group(container, CardPlace(0, 0, 160), "FlippingCard");
  Clip flip;
  BuildGlory(card, flip);
  Node& sparks = BuildSparks(card);
  Image& preview = kit::Picture(card, place::Fill(), Sprite());
  Image& back = kit::Picture(card, place::Fill(), Sprite());
  Node& face = kit::Group(card, place::Fill(), "Face");

  // The sides change places while edge-on, so the swap is not seen: preview to back at 0.18, back
  // to face at 1.2. The trembling, from 0.4 to 1, keeps between the back's two turns, of which one
  // ends at 0.36 and the other starts at 1.02.
  flip.Shown(preview.node(), 0, kHalfTurn)
      .RotationY(preview.node(), {{0, 0}, {kHalfTurn, 90, Ease::InSine}})
      .Shown(back.node(), kHalfTurn, kFaceUp)
      .RotationY(back.node(), {{kHalfTurn, 90},
                               {2 * kHalfTurn, 0, Ease::OutSine},
                               {kFaceUp - kHalfTurn, 0},
                               {kFaceUp, 90, Ease::InSine}})
      .Rotation(back.node(), {{0.4f, 0}, {0.5f, 3}, {0.62f, -4}, {0.74f, 6}, {0.86f, -7}, {1, 0}})
      .Shown(face, kFaceUp)
      .ScaleX(face, {{kFaceUp, 0}, {kFaceUp + kHalfTurn, 1, Ease::OutSine}})
      .Shown(sparks, kFaceUp)
      .Scale(card,
             {{0.4f, 1}, {1, 0.9f}, {1.6f, 1.25f, Ease::OutBack}, {kGloryFades, 1.25f}, {kEnd, 1}})
      .Signal(kEnd, "OnCardAppear");

  auto& animation =
      card.Add<ShopCardFaceAnimation>(ShopCardFaceAnimation::View{back, face, preview});
  card.Add<Animator>()
      .Add("Flip", std::move(flip))
      .On("OnCardAppear")
      .Add(&animation, &ShopCardFaceAnimation::OnCardAppear);
  // Inactive until DoAnimation, so that the first frame, with its looks and sounds, waits for the
  // show.
  card.SetActive(false);
  return card;
}

}  // namespace

Node& BuildCardFaceNewCardCommingDialog(Node& parent) {
  const auto frame = kit::Overlay(parent, {.name = "CardFaceNewCardCommingDialog", .dim = kClear});
  Node& container = frame.root.AddChild("CardContainer");
  Node& card = BuildFlippingCard(container);
  // Covers the whole overlay, so a tap need not hit the card.
  Button& skip = kit::BareButton(frame.root, place::Fill(), "Skip");
  frame.root.Add<ShopCardFaceNewCommingPanel>(
      ShopCardFaceNewCommingPanel::View{container, card, frame.backdrop.node().Get<Image>(), skip});
  return frame.root;
}

}  // namespace patience
