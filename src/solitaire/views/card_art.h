#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/sprite_renderer.h"

// What the templates of the card and of the table's empty places share.
namespace patience::card_art {

/// Adds the child of a card or an anchor in which lengths are those of `card_layout`.
Node& AddFrame(Node& owner);
SpriteRenderer& AddSprite(Node& frame, std::string name, const Sprite& sprite = {},
                          Vec2 position = {0, 0});
/// A golden outline, invisible until its `FadeAction` is given a count of blinks.
SpriteRenderer& AddHalo(Node& frame, float blinkTime);

}  // namespace patience::card_art
