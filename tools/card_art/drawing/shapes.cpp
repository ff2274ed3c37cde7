/*
 * Writes SVG path data as text and paints nothing itself. Polar turns angles into points, Line,
 * Polygon and Curve turn points into paths, and the star, ray and rosette shapes are built on
 * those. Each result starts with its own move command, so paths can be joined by adding the
 * strings.
 */
#include "drawing/shapes.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

namespace patience::art {
namespace {

std::string Text(Point point) { return Figure(point.x) + " " + Figure(point.y); }

}  // namespace

double Sine(double degrees) { return std::sin(degrees * std::numbers::pi / 180); }

// Sine(degrees + 90) is the cosine, and it is subtracted because y grows downwards: 0 degrees
// gives a point above the centre, 90 one to its right.
Point Polar(double radius, double degrees, Point centre) {
  return {centre.x + radius * Sine(degrees), centre.y - radius * Sine(degrees + 90)};
}

std::string Line(const std::vector<Point>& points) {
  std::string path;
  for (Point point : points) path += (path.empty() ? "M" : "L") + Text(point);
  return path;
}

std::string Polygon(const std::vector<Point>& points) { return Line(points) + "Z"; }

// Inner points serve as control points, and the pieces meet halfway between them, where their
// tangents agree. The last piece ends on the final point itself. Needs at least three points to
// draw anything, and the list must not be empty.
std::string Curve(const std::vector<Point>& points) {
  std::string path = "M" + Text(points.front());
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    const Point next = points[i + 1];
    const Point middle{(points[i].x + next.x) / 2, (points[i].y + next.y) / 2};
    path += "Q" + Text(points[i]) + " " + Text(i + 2 == points.size() ? next : middle);
  }
  return path;
}

// Two half circles are needed, since an SVG arc that ends where it starts draws nothing.
std::string Disc(Point centre, double radius) {
  return fmt::format("M{0}a{1} {1} 0 1 0 {2} 0a{1} {1} 0 1 0-{2} 0Z",
                     Text({centre.x - radius, centre.y}), Figure(radius), Figure(2 * radius));
}

// The corner must not exceed half the shorter side, or the straight edges would come out negative.
std::string RoundedRect(const Area& area, double corner) {
  return fmt::format(
      "M{0}h{1}a{3} {3} 0 0 1 {3} {3}v{2}a{3} {3} 0 0 1-{3} {3}h-{1}a{3} {3} 0 0 1-{3}-{3}v-{2}"
      "a{3} {3} 0 0 1 {3}-{3}Z",
      Text({area.x + corner, area.y}), Figure(area.width - 2 * corner),
      Figure(area.height - 2 * corner), Figure(corner));
}

std::string Star(int tips, double outer, double inner, Point centre) {
  std::vector<Point> points;
  for (int i = 0; i < 2 * tips; ++i) {
    points.push_back(Polar(i % 2 ? inner : outer, 180.0 * i / tips, centre));
  }
  return Polygon(points);
}

std::string Rays(int count, double length) {
  std::string path;
  const double step = 360.0 / count;
  for (int i = 0; i < count; ++i) {
    path += Polygon({{}, Polar(length, step * (i - 0.25)), Polar(length, step * (i + 0.25))});
  }
  return path;
}

// Eight steps trace each lobe, and the last point repeats the first to close the ring. The added
// 90 degrees puts a crest straight up.
std::string Rosette(int lobes, double radius, double swell) {
  constexpr int kStepsPerLobe = 8;
  std::vector<Point> points;
  for (int i = 0; i <= lobes * kStepsPerLobe; ++i) {
    const double angle = 360.0 * i / (lobes * kStepsPerLobe);
    points.push_back(Polar(radius + swell * Sine(angle * lobes + 90), angle));
  }
  return Curve(points) + "Z";
}

// The counts are for each side of the centre, and the stagger is added so that shifted rows still
// reach the left edge: width 58, step 10 and stagger 0.5 give 4 columns a side. The test row & 1
// is also 1 for negative odd rows, where row % 2 would be -1.
void ForGrid(const Area& area, Point step, double stagger,
             const std::function<void(Point at, int column, int row)>& visit) {
  const int columns = static_cast<int>(std::ceil(area.width / step.x / 2 + stagger));
  const int rows = static_cast<int>(std::ceil(area.height / step.y / 2));
  const Point centre = area.Centre();
  for (int row = -rows; row <= rows; ++row) {
    for (int column = -columns; column <= columns; ++column) {
      visit({centre.x + (column + (row & 1) * stagger) * step.x, centre.y + row * step.y}, column,
            row);
    }
  }
}

}  // namespace patience::art
