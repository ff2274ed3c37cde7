/*
 * Assembles the nodes of one card and of the suit burst. The card's root takes input, moves and
 * swells, while all that is drawn hangs under a body that can shake by itself. Sides and marks
 * start without pictures, which `SpiderCard` fills in once it knows its suit and value.
 */
#include "engine/anim/particle_emitter.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/kit/theme.h"
#include "engine/ui/pointer_area.h"
#include "shell/cards/card_layout.h"
#include "spider/cards/spider_card.h"

namespace patience::Spider {
namespace {

// Ten cards fill the screen's width; drawn a little smaller, they leave felt between the columns.
constexpr float kBodyScale = 0.96f;

// With one pixel per unit, a sprite's pixel size is its size in layout units. Without a sprite,
// the layer stays empty until one is assigned.
SpriteRenderer& Layer(Node& parent, std::string name, Vec2 at = {0, 0}, Sprite sprite = {}) {
  Node& node = parent.AddChild(std::move(name));
  node.anchoredPosition = at;
  auto& renderer = node.Add<SpriteRenderer>(sprite);
  renderer.pixelsPerUnit = 1;
  return renderer;
}

// Only the box's position is used, not its size. As a child of the front, a mark turns and
// disappears with it.
SpriteRenderer& Mark(Node& front, std::string name, const card_layout::Box& box) {
  return Layer(front, std::move(name), {box.x, box.y});
}

}  // namespace

Node& BuildSpiderCard(Node& parent) {
  Node& root = parent.AddChild("Card");
  root.sizeDelta = CardDefine::kCardSize;
  Node& body = root.AddChild("Body");
  body.SetScale(kBodyScale);

  auto& shadow = Layer(body, "Shadow", {2, -6}, Sprite("table/card_shadow"));
  // `ChangeSortingOrder` leaves this order alone. At 998, the shadow lies beneath every card of a
  // lifted run, whose orders start at 999, and above cards at rest in the columns.
  shadow.sortingOrder = SpiderCard::kLift - 1;
  auto& glow = Layer(body, "AutoHint", {0, 0}, Sprite("table/card_glow"));
  auto& back = Layer(body, "Back");
  // Both sides start active; the instant flip in `InitCard` hides the front.
  auto& front = Layer(body, "Front");
  auto& bigSuit = Mark(front.node(), "BigSuit", card_layout::kBigSuit);
  auto& number = Mark(front.node(), "Number", card_layout::kRank);
  auto& smallSuit = Mark(front.node(), "SmallSuit", card_layout::kSmallSuit);
  auto& cover = Layer(front.node(), "Cover", {0, 0}, Sprite("table/card_cover"));
  // Each waits for its own occasion: the shadow for a lift, the glow for a hint, the cover for a
  // face-up card that may not be picked up.
  for (auto* hidden : {&shadow, &glow, &cover}) hidden->node().SetActive(false);

  // The closing call spreads the layers at once: both sides at 0, marks at 1, cover at 2, so the
  // marks are not left to tie with the front before a pile gives the card its order.
  root.Add<SpiderCard>(SpiderCard::View{.body = body,
                                        .m_renderCardBack = back,
                                        .m_renderCardFront = front,
                                        .m_renderCardNumber = number,
                                        .m_renderSmallSuit = smallSuit,
                                        .m_renderBigSuit = bigSuit,
                                        .m_renderAutoHint = glow,
                                        .m_renderCantTouchCover = cover,
                                        .liftShadow = shadow,
                                        .m_goTouchEnable = root.AddChild("TouchEnable"),
                                        .pointerArea = root.Add<PointerArea>(),
                                        .hitOrder = root.Add<Canvas>()})
      .ChangeSortingOrder(0, false);
  return root;
}

Node& BuildSuitParticle(Node& parent) {
  Node& root = parent.AddChild("SuitParticle");
  // The node removes itself when the burst is over, after 0.9 s at the longest life, so a caller
  // must not hold on to it.
  root.Add<ParticleEmitter>(
      ParticleSettings{.burst = 14,
                       .life = {0.55f, 0.9f},
                       .speed = {220, 480},
                       .size = {30, 54},
                       .spin = {-120, 120},
                       .area = {60, 80},
                       .gravity = {0, -260},
                       .drag = 2.2f,
                       .colors = {theme::kGold, theme::kGold, Color::Hex(0xFFE9A8)},
                       .destroyWhenDone = true});
  return root;
}

}  // namespace patience::Spider
