/*
 * Builds the nodes that cards and empty places are drawn with: a frame sets offset and scale,
 * sprites sit inside it, and the halo is such a sprite with a fade.
 */
#include "solitaire/views/card_art.h"

#include "shell/actions/fade_action.h"
#include "solitaire/table_layout.h"

namespace patience::card_art {

Node& AddFrame(Node& owner) {
  Node& frame = owner.AddChild("Art");
  frame.anchoredPosition.y = table_layout::kArtY;
  frame.SetScale(table_layout::kArtScale);
  return frame;
}

SpriteRenderer& AddSprite(Node& frame, std::string name, const Sprite& sprite, Vec2 position) {
  Node& node = frame.AddChild(std::move(name));
  node.anchoredPosition = position;
  auto& renderer = node.Add<SpriteRenderer>(sprite);
  renderer.pixelsPerUnit = 1;
  return renderer;
}

SpriteRenderer& AddHalo(Node& frame, float blinkTime) {
  auto& halo = AddSprite(frame, "Halo", Sprite("solitaire/halo"));
  auto& blink = halo.node().Add<FadeAction>();
  blink.fadeTime = blinkTime;
  // Starts at the fade's own lowest opacity, before any blink.
  halo.color.a = blink.minOpacity;
  return halo;
}

}  // namespace patience::card_art
