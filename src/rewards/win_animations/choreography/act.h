#pragma once

#include <span>
#include <string_view>

#include "rewards/win_animations/choreography/figures.h"

// The win animations as pure functions of time. The game and the thumbnail tool both draw them.

namespace patience::choreography {

inline constexpr float kShowSeconds = 4.6f;

enum class Entrance { Own, Deal, Bloom, Gather, Drop, Flip };
enum class Exit { Fade, Burst, Fall, Rise, Vortex };
/// The order in which the cards are given their places.
enum class Deck { BySuit, ByRank, Red, Black };
/// How the particles move.
enum class Drift { Twinkle, Fall, Rise, Radiate, Swirl };

/// One win animation.
struct Act {
  const Figure& figure;
  Entrance entrance;
  Exit exit;
  Deck deck;
  std::string_view particle;  // a picture in particles/
  Drift drift;
  std::uint32_t light;     // the colour of the particles and of the glow
  float highPoint = 2.3f;  // the moment that its thumbnail shows
};

/// In the order in which they are sold.
std::span<const Act> Acts();

struct CardOnStage {
  int cardId;  // from 1 to 52
  Pose pose;
};

struct Spark {
  Pose pose;  // of a picture one unit wide
  Color color;
};

/// What is seen of an act at one moment, from back to front.
struct Moment {
  Color glow;
  std::vector<Spark> sparks;
  std::vector<CardOnStage> cards;
};

Moment Perform(const Act& act, float time);

}  // namespace patience::choreography
