#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/svg.h"

namespace patience::art {

// A finished picture and its sprite name, such as "faces/3/rank_12".
struct Picture {
  std::string name;
  Svg svg;
};

using PictureSet = std::vector<Picture> (*)();

// The whole of a program that is called as `program ASSETS_DIR` and writes its pictures below
// ASSETS_DIR/art. Answers the exit status.
int RunGenerator(std::string_view program, std::span<char*> arguments,
                 std::initializer_list<PictureSet> sets);

}  // namespace patience::art
