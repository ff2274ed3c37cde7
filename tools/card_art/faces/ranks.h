#pragma once

#include "drawing/svg.h"

namespace patience::art {

enum class Skeleton { Round, Chamfered, Curled };

// A typeface for the rank marks: a skeleton of centre lines and the pen that follows it.
struct Type {
  Skeleton skeleton = Skeleton::Round;
  double weight = 4;
  // How far a broad pen reaches to either side of the line, which gives thick and thin strokes.
  Point nib;
  double stretch = 1;
  double slant = 0;  // degrees
  bool sharp = false;
  bool serifs = false;
};

// Draws rank 1..13, `height` tall, hanging from `top_left`.
void DrawRank(Svg& svg, const Type& type, int rank, Point top_left, double height, Colour colour);

}  // namespace patience::art
