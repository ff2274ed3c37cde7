#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

// What is on screen, as a player would find it. Points are screen pixels from the top left.

namespace patience {
class Text;
}

namespace patience::lab {

struct SeenText {
  std::string screen;
  std::string text;
  const Text* component;
  float bottom;  // of the part of its box that shows
};

struct SeenButton {
  std::string screen;
  std::string name;
  std::string text;
  Vec2 at;
};

struct SeenCard {
  std::string card;  // "QS", "10H"
  bool up = false;
  Vec2 at;                // where a tap reaches it
  bool playable = false;  // the player may pick it up or tap it now
  Rect index;             // where its rank and suit show, from the top left; empty if unknown
};

struct SeenPile {
  Vec2 at;
  std::vector<SeenCard> cards;  // bottom card first
};

using Piles = std::map<std::string, SeenPile>;

/// The open screens by their id's name.
std::vector<std::string> OpenScreens();
bool IsOpen(std::string_view screen);
std::vector<SeenText> VisibleTexts();
/// Those that a tap would reach now, back to front.
std::vector<SeenButton> ReachableButtons();
std::optional<SeenButton> FindButton(std::string_view name, std::string_view screen = {});

/// The piles of whichever table is in play.
Piles PilesInPlay();
Piles SpiderPiles();
Piles SolitairePiles();
/// What hides the table below it: the bars, and every button and label that shows over the cards.
struct Cover {
  std::string name;  // the node's, or the bar's screen
  Rect rect;         // screen pixels from the top left
};
std::vector<Cover> CoversOverTable();
/// The playable cards whose point or rank and suit lie off the screen or under a cover, each as
/// "column3 QS at (x, y) under VideoOffer".
std::vector<std::string> PlayableCardsOutOfSight();

}  // namespace patience::lab
