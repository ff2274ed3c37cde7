#pragma once

#include <optional>
#include <vector>

// What the lucky wheels pay, and how a wheel comes to rest. Angles are degrees, counter-clockwise.

namespace patience {

struct VoReward;

namespace wheel {

/// The coins of each segment, and the weight of its chance.
struct Prizes {
  std::vector<int> values;
  std::vector<int> weights;
};

/// The in-game wheel's chances worsen with each of so many claims, and then start over.
inline constexpr int kWeightRows = 4;

/// A server's wheel has from so many segments to so many. Its labels shrink as the segments grow
/// in number, and with twelve they are as small as the smallest text of the game.
inline constexpr int kFewestSegments = 5;
inline constexpr int kMostSegments = 12;
/// A segment's label holds six figures; a longer one would run into its neighbours'.
inline constexpr int kMostCoins = 999'999;

Prizes MenuPrizes();
Prizes InGamePrizes(int row);
/// Nothing unless it is a wheel of five to twelve entries, none negative nor beyond `kMostCoins`,
/// of which one can be won.
std::optional<Prizes> RetentionPrizes(const VoReward& reward);

/// The rotation that puts a segment under the pointer.
constexpr float AngleOf(int segment, int segments) { return segment * 360.f / segments; }
/// The clockwise turn from `rotation` to `target`: from half a turn to under one and a half.
float StoppingTurn(float rotation, float target);
/// How long an even slow-down from `speed` takes over that turn.
constexpr float StoppingSeconds(float turn, float speed) { return -2 * turn / speed; }
/// How much of the turn is made so many seconds into the slow-down.
float TurnedAfter(float seconds, float turn, float speed);

}  // namespace wheel

}  // namespace patience
