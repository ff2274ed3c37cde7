#pragma once

#include "engine/ui/image.h"

namespace patience {

/// How far `exp` is through `level`, from 0 to 1. The top level, which has no end, is full.
float LevelFraction(int level, int exp);

/// Shows a level's trophy, and on the child "ImageBase" the base that the higher levels have. The
/// base takes its picture's size, and so does the trophy when `trophyAtOwnSize`.
void ShowTrophy(Image& trophy, int level, bool trophyAtOwnSize = true);

/// Adds such a picture to a template, scaled about the centre of its place.
Image& AddTrophy(Node& parent, Vec2 position, float scale);

}  // namespace patience
