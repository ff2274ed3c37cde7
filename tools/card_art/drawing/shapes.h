#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/svg.h"

// Path data of the shapes that faces, backs and backgrounds share.
namespace patience::art {

// Ornaments that point up and reach about 10 units from the origin. Petals and leaves grow from it.
inline constexpr std::string_view kPetal = "M0 0C-5-3-4.5-10 0-10C4.5-10 5-3 0 0Z";
inline constexpr std::string_view kLeaf = "M0 0C-3.5-3-3-7 0-10C3-7 3.5-3 0 0Z";
inline constexpr std::string_view kLozenge = "M0-10L7 0L0 10L-7 0Z";
inline constexpr std::string_view kSparkle =
    "M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z";
inline constexpr std::string_view kCrescent = "M0-10A10 10 0 1 0 9.5 3.1A8.2 8.2 0 0 1 0-10Z";
inline constexpr std::string_view kLily =
    "M0-11C4-6 3.5-3 1.3 2C3-4 10-4 9 1C8.5 3.5 6 4 5 3C7 1 4-1 3 3V5H1.5C2 7 4 7 5 7C4 9 2 9 1 7.5"
    "L0 11L-1 7.5C-2 9-4 9-5 7C-4 7-2 7-1.5 5H-3V3C-4-1-7 1-5 3C-6 4-8.5 3.5-9 1C-10-4-3-4-1.3 2"
    "C-3.5-3-4-6 0-11Z";

double Sine(double degrees);
// The point `radius` away from `centre`, at `degrees` clockwise from straight up.
Point Polar(double radius, double degrees, Point centre = {});

std::string Line(const std::vector<Point>& points);
std::string Polygon(const std::vector<Point>& points);
// A smooth line that starts and ends at the outer points and is drawn towards the others.
std::string Curve(const std::vector<Point>& points);
std::string Disc(Point centre, double radius);
std::string RoundedRect(const Area& area, double corner);
std::string Star(int tips, double outer, double inner, Point centre = {});
// Thin wedges that fan out from the origin, each as wide as the gap to the next.
std::string Rays(int count, double length);
// A closed line about the origin whose radius swells `lobes` times by `swell`.
std::string Rosette(int lobes, double radius, double swell);

// Visits a grid that is centred on the area and overlaps its edges; odd rows shift by `stagger`.
void ForGrid(const Area& area, Point step, double stagger,
             const std::function<void(Point at, int column, int row)>& visit);

}  // namespace patience::art
