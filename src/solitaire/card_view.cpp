/*
 * Builds the node tree of a card and hands its parts to a Card component. The card starts face
 * down, like m_isFront, and its base, back and marks get their sprites only when SetInfo runs.
 */
#include "engine/scene/box_collider.h"
#include "solitaire/card.h"
#include "solitaire/table_layout.h"
#include "solitaire/views/card_art.h"

namespace patience {
namespace {

using card_art::AddSprite;

constexpr Vec2 kShadowOffset{1, -4};
constexpr float kShadowOpacity = 0.5f;  // the shadows of a run add up
constexpr float kBlinkTime = 0.23f;     // a hint's ghost glows up twice on its way

SpriteRenderer& AddMark(Node& front, std::string name, const card_layout::Box& box) {
  return AddSprite(front, std::move(name), {}, {box.x, box.y});
}

}  // namespace

Node& BuildCard(Node& parent) {
  Node& root = parent.AddChild("Card");
  root.SetScale(table_layout::kCardScale);
  Node& frame = card_art::AddFrame(root);

  Card::View view{.body = frame.AddChild("Body")};
  view.shadow = AddSprite(*view.body, "Shadow", Sprite("table/card_shadow"), kShadowOffset);
  view.cardSR = AddSprite(*view.body, "Base");
  view.frontGO = view.body->AddChild("Front");
  view.numSR = AddMark(*view.frontGO, "Rank", card_layout::kRank);
  view.suitSR1 = AddMark(*view.frontGO, "BigSuit", card_layout::kBigSuit);
  view.suitSR2 = AddMark(*view.frontGO, "SmallSuit", card_layout::kSmallSuit);
  view.grayCoverSpr = AddSprite(*view.body, "GrayCover", Sprite("solitaire/cover"));
  // The back hangs beside Body, not in it, because StartFlip hides Body while the back turns.
  view.flipGO = AddSprite(frame, "Flip");
  view.halo = card_art::AddHalo(frame, kBlinkTime);
  view.cardCollider =
      root.Add<BoxCollider>(table_layout::kWholeCard.size, table_layout::kWholeCard.offset);

  view.shadow->color.a = kShadowOpacity;
  // SetOrder enables the shadow again once the card reaches DRAG_ORDER.
  view.shadow->SetEnabled(false);
  view.frontGO->SetActive(false);
  view.grayCoverSpr->node().SetActive(false);
  view.flipGO->node().SetActive(false);
  // Card takes the view by value, so each reference must be filled in before this.
  root.Add<Card>(view);
  return root;
}

}  // namespace patience
