#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "drawing/colour.h"

namespace patience::art {

// A place in a picture: origin at the top left, y down.
struct Point {
  double x = 0;
  double y = 0;
};

struct Area {
  double x;
  double y;
  double width;
  double height;

  Area Inset(double by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
  Point Centre() const { return {x + width / 2, y + height / 2}; }
};

// What a shape is filled or stroked with: a colour, or a gradient that a picture has defined.
struct Ink {
  Ink() = default;
  Ink(Colour colour) : text(colour.Text()) {}
  Ink(int rgb) : Ink(Colour(rgb)) {}

  std::string text = "none";
};

// How a shape is painted. Lines have round ends and joins unless they are `sharp`.
struct Paint {
  Ink fill;
  Ink stroke;
  double width = 0;
  double opacity = 1;
  bool sharp = false;
  double dot_pitch = 0;

  Paint Edged(const Ink& ink, double line_width) const;
  // The same line as a row of dots, `pitch` apart.
  Paint Dotted(double pitch) const;
};

Paint Fill(const Ink& ink, double opacity = 1);
Paint Stroke(const Ink& ink, double width, double opacity = 1);

struct Stop {
  double offset;
  Colour colour;
  double opacity = 1;
};

// Where a group is put: scaled, turned clockwise by `angle` degrees, then moved to `at`.
struct Place {
  Point at;
  double scale = 1;
  double angle = 0;
};

// A figure as it is written in a picture, with at most two decimals.
std::string Figure(double value);

// One SVG picture, painted back to front. It offers only what rasterises fast: no filters, no text.
class Svg {
 public:
  using Drawing = std::function<void()>;
  using Stops = std::initializer_list<Stop>;

  Svg(double width, double height) : m_bounds{0, 0, width, height} {}

  const Area& Bounds() const { return m_bounds; }
  std::string Text() const;

  void Path(std::string_view path, const Paint& paint);
  void Rect(const Area& area, const Paint& paint, double corner = 0);
  void Circle(Point centre, double radius, const Paint& paint);
  void Ellipse(Point centre, double radius_x, double radius_y, const Paint& paint);
  void Stamp(std::string_view path, const Place& place, const Paint& paint);

  void Group(const Place& place, const Drawing& draw);
  void Transformed(std::string_view transform, const Drawing& draw);
  void Clipped(std::string_view path, const Drawing& draw);
  // Draws, and draws again mirrored about x = 0.
  void Mirrored(const Drawing& draw);
  // Draws `count` times, turned evenly about the origin.
  void Around(int count, const Drawing& draw);

  // Gradients. Their points are shares of the painted shape's bounds.
  Ink Linear(Stops stops, Point from = {0, 0}, Point to = {0, 1});
  Ink Radial(Stops stops, Point centre = {0.5, 0.5}, double radius = 0.5);
  // A repeating tile; what `draw` paints outside the tile is cut off.
  Ink Tile(Point origin, Point size, double opacity, const Drawing& draw);

 private:
  std::string NewId();
  std::string Capture(const Drawing& draw);
  std::string Define(const Drawing& draw);
  Ink DefineInk(std::string_view tag, std::string_view attributes, std::string_view content);

  Area m_bounds;
  std::string m_definitions;
  std::string m_body;
  int m_ids = 0;
};

}  // namespace patience::art
