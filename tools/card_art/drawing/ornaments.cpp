/*
 * Builds the shared figures from fixed path data, layered back to front so that later shapes hide
 * the joins of earlier ones. Most take only colours or a radius and no position, so callers wrap
 * them in a Group to move, scale or tilt them.
 */
#include "drawing/ornaments.h"

#include "drawing/shapes.h"

namespace patience::art {

Ink Foil(Svg& svg, Colour metal) {
  return svg.Linear({{0, metal.Lighter(0.5)},
                     {0.3, metal.Darker(0.08)},
                     {0.52, metal.Lighter(0.45)},
                     {1, metal.Darker(0.25)}},
                    {0, 0}, {1, 1});
}

// The colour is the same at every stop and only the opacity falls, to 35% of its start at 0.45 of
// the radius and to nothing at the rim, so no edge shows.
void DrawGlow(Svg& svg, Point centre, double radius, Colour colour, double opacity) {
  svg.Circle(
      centre, radius,
      Fill(svg.Radial({{0, colour, opacity}, {0.45, colour, opacity * 0.35}, {1, colour, 0}})));
}

void DrawBlossom(Svg& svg, const Place& place, Colour petal, Colour heart) {
  for (int i = 0; i < 5; ++i) {
    svg.Stamp(kPetal, {place.at, place.scale, place.angle + 72 * i}, Fill(petal));
  }
  svg.Circle(place.at, 2 * place.scale, Fill(heart));
}

// Leaf pairs climb one side from 172 degrees to 42 in steps of 13, and mirroring adds the other
// side, leaving the top open. The splays lie about 30 degrees either side of the direction of
// climb. A radius of 38 gives leaves at their natural size.
void DrawWreath(Svg& svg, double radius, const Paint& leaf) {
  svg.Mirrored([&] {
    for (double angle = 172; angle > 35; angle -= 13) {
      for (double splay : {-62, -122}) {
        svg.Stamp(kLeaf, {Polar(radius, angle), radius / 38, angle + splay}, leaf);
      }
    }
  });
}

// The arm is written 20 units long, so scaling it to the radius scales the line's width too.
void DrawSnowflake(Svg& svg, double radius, const Paint& line) {
  svg.Around(6, [&] {
    svg.Stamp("M0 0V-20M-3-19L0-16L3-19M-5-15.5L0-11.5L5-15.5M-4.3-7.5L0-6L4.3-7.5",
              {{}, radius / 20}, line);
  });
}

// A turn that spans whole lobes would lay a copy exactly on the first. With 12 lobes, three copies
// turn by 120 degrees, or 4 lobes, and coincide; five turn by 72, or 2.4 lobes, and interlace.
void DrawGuilloche(Svg& svg, int lobes, double radius, double swell, const Paint& line) {
  // An odd count keeps the copies from falling on one another.
  svg.Around(lobes % 3 == 0 ? 5 : 3, [&] { svg.Path(Rosette(lobes, radius, swell), line); });
}

void DrawBalloon(Svg& svg, Colour cloth, Colour stripe) {
  svg.Path("M-4 10L-2.5 16M4 10L2.5 16", Stroke(0x5A3A22, 0.6));
  svg.Path("M-4 11C-9 4-15 0-15-8C-15-26 15-26 15-8C15 0 9 4 4 11Z", Fill(cloth));
  svg.Path("M-2.5 11C-15-12-8-21.5 0-21.5C8-21.5 15-12 2.5 11Z", Fill(stripe));
  svg.Path("M-1 11C-5-10-4-21.5 0-21.5C4-21.5 5-10 1 11Z", Fill(cloth));
  svg.Rect({-3.2, 15, 6.4, 4.6}, Fill(0x8A5A30), 1);
}

void DrawSailboat(Svg& svg, Colour hull, Colour sail) {
  svg.Path("M0-33Q13-20 15-7H0Z", Fill(sail));
  svg.Path("M-2-28Q-6-15-15-7H-2Z", Fill(sail.Mix(hull, 0.2)));
  svg.Path("M-1.5-5V-37L6-35L-.5-33V-5ZM-17-5H18Q15 1 10 2H-10Q-15 0-17-5Z", Fill(hull));
}

void DrawLighthouse(Svg& svg, Colour wall, Colour stripe, Colour light) {
  svg.Mirrored([&] {
    svg.Path("M0-36L46-46V-26Z",
             Fill(svg.Linear({{0, light, 0.85}, {1, light, 0}}, {0, 0}, {1, 0})));
  });
  svg.Path("M-7 0L-4-32H4L7 0Z", Fill(wall));
  svg.Rect({-3, -39, 6, 7}, Fill(light));
  svg.Path(
      "M-6.4-6L-5.8-13H5.8L6.4-6ZM-5.2-19L-4.6-26H4.6L5.2-19ZM-6-31V-33H6V-31ZM-5-39L0-45L5-39Z",
      Fill(stripe));
}

// The far half of the ring goes before the body and the near half after it, which makes the ring
// pass around the planet.
void DrawRingedPlanet(Svg& svg, Colour body, Colour ring) {
  svg.Group({{}, 1, -20}, [&] {
    svg.Path("M-18 0A18 5 0 0 1 18 0", Stroke(ring.Darker(0.2), 1.7));
    svg.Circle({}, 10, Fill(svg.Linear({{0, body.Lighter(0.3)}, {1, body.Darker(0.45)}})));
    svg.Path("M-7.4-6Q0-4 7.4-6M-9.2-2.4Q0 .4 9.2-2.4", Stroke(body.Darker(0.3), 1, 0.4));
    svg.Path("M-18 0A18 5 0 0 0 18 0", Stroke(ring, 1.7));
  });
}

void DrawKoi(Svg& svg, Colour body, Colour patch) {
  svg.Path(
      "M-4-7Q-11-6-10 0Q-6-1-3-4M4-7Q11-7 10-1Q6-1 3-4M4 10Q1 15 4 20Q6 16 6 14Q9 15 13 14Q9 9 4 "
      "10",
      Fill(body.Mix(patch, 0.35)));
  svg.Path("M0-15C6-15 5-4 3.5 2Q3 7 5.5 12C-4 7-8-14 0-15Z", Fill(body));
  svg.Path(
      "M-1-14C4-15 4-8 0-9C-3-8-4-13-1-14M-3-5C0-8 4-6 3.6-2C3 2-2 2-3-5M0 4Q3 2 3.6 8Q1 7 0 4",
      Fill(patch));
}

}  // namespace patience::art
