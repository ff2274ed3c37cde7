#pragma once

#include <array>
#include <compare>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/draw/bitmap.h"

namespace patience {

/// Back to front.
enum class SortingLayer {
  Background,
  Default,      // the tables
  Hud,          // the bottom bar and what floats over a table
  Panel,        // full-screen pages
  TopBar,       //
  PopupLayer,   // dialogs
  Effect,       // what flies over dialogs; the guide
  SystemLayer,  // the input blocker, the pause panel, scene transitions
  Host,         // what the host app draws over the game
};

/// Sprites and canvases share one draw order: layer, then order, then tree order.
struct DrawOrder {
  SortingLayer layer = SortingLayer::Default;
  int order = 0;

  auto operator<=>(const DrawOrder&) const = default;
};

struct Vertex {
  Vec2 position;  // device pixels from the top left
  Vec2 uv;        // fractions of the bitmap from its top left
  Color color;

  bool operator==(const Vertex&) const = default;
};

/// Two triangles, 0-1-2 and 0-2-3.
struct Quad {
  BitmapPtr bitmap;
  std::array<Vertex, 4> corners;
  Rect clip;  // device pixels from the top left

  bool operator==(const Quad&) const = default;
};

/// All that one frame shows, back to front. Equal lists give equal pictures.
using DrawList = std::vector<Quad>;

/// Draws a list without a window.
Bitmap RenderToBitmap(const DrawList& list, int width, int height);

}  // namespace patience
