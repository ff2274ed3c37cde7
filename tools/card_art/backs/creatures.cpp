/*
 * Paints the animal emblems for card backs. Each function draws around the origin, with negative y
 * upwards, and takes its main colours from the livery, adding fixed ones where the animal needs
 * them. Shapes are opaque for the most part and stacked from back to front, so the order of calls
 * decides what is hidden. Symmetrical animals describe one side inside Mirrored and add central
 * parts outside it.
 */
#include "backs/emblems.h"
#include "drawing/ornaments.h"
#include "drawing/shapes.h"

namespace patience::art::emblem {

void Cobweb(Svg& svg, const Livery& livery) {
  // Twelve sectors of 30 degrees, each with one spoke and the threads to the next. The angles 15
  // and 30 below depend on the twelve and must change with it.
  svg.Around(12, [&] {
    svg.Path("M0 0V-52", Stroke(livery.ink, 0.45, 0.8));
    for (double radius = 9; radius < 50; radius += 7) {
      // The middle point lies at 0.86 of the radius, inside the straight line between the spokes
      // at 0.97, so the thread sags towards the centre.
      svg.Path(Curve({Polar(radius, 0), Polar(radius * 0.86, 15), Polar(radius, 30)}),
               Stroke(livery.ink, 0.4, 0.7));
    }
  });
  // A dark glow over the web sets the spider off from the threads.
  DrawGlow(svg, {}, 26, livery.ground.Darker(0.6), 1);
  svg.Mirrored([&] {
    // The legs start inside the body, which is painted later and hides their ends.
    svg.Path("M2-5L8-11L6-19M2-4L12-7L15-14M2-2L12 0L16 8M2-1L9 6L8 18",
             Stroke(livery.accent, 1.3));
  });
  svg.Circle({0, -4.5}, 3.6, Fill(livery.accent));
  svg.Ellipse({0, 5}, 5.6, 7.4, Fill(Foil(svg, livery.accent)));
  svg.Stamp(kLozenge, {{0, 5}, 0.38}, Fill(livery.ground));
}

void Butterfly(Svg& svg, const Livery& livery) {
  const Colour vein = livery.ground.Darker(0.6);
  svg.Mirrored([&] {
    svg.Path("M1 1C12-1 21 5 18 14C14 25 3 18 1 1Z",
             Fill(livery.accent.Lighter(0.3)).Edged(vein, 1.4));
    svg.Path("M1 0C4-14 15-23 23-20C27-10 20 3 1 0Z", Fill(livery.accent).Edged(vein, 1.4));
    svg.Path("M2-1L17-16M2-1L19-7M2 2L13 15M0-8Q2-17 6-20", Stroke(vein, 0.7));
    svg.Path("M20-17Q22-11 18-4M15 8Q17 13 11 16", Stroke(livery.ink, 2).Dotted(3.6));
  });
  // The body covers the line where the two pairs of wings meet.
  svg.Ellipse({0, 2}, 1.9, 11, Fill(vein));
}

void Owl(Svg& svg, const Livery& livery) {
  const Colour feather = livery.accent.Darker(0.35);
  // The branch comes before the bird, so the body hides its middle and the claws, drawn later,
  // grip it from the front.
  svg.Path("M-30 25Q0 20 30 25", Stroke(feather.Darker(0.3), 3.4));
  svg.Path("M-15-24L-7-19Q0-21 7-19L15-24C22 4 16 22 0 23C-16 22-22 4-15-24Z", Fill(feather));
  svg.Ellipse({0, 10}, 10, 12, Fill(livery.ink));
  svg.Mirrored([&] {
    svg.Path("M17-2Q6 8 12 20Q21 11 17-2Z", Fill(feather.Darker(0.3)));
    svg.Circle({7, -9}, 7, Fill(livery.ink));
    svg.Circle({7, -9}, 4, Fill(kInk).Edged(livery.accent, 1.6));
    svg.Circle({6, -10.3}, 1, Fill(kWhite));
    svg.Path("M0 6Q2.5 9 5 6M-2.5 11Q0 14 2.5 11Q5 14 7 11M0 16Q2.5 19 5 16", Stroke(feather, 0.7));
    svg.Path("M3.5 22V25M6 22V25", Stroke(livery.accent, 1.6));
  });
  svg.Stamp(kLozenge, {{0, -2.5}, 0.36}, Fill(livery.accent));
}

void Fox(Svg& svg, const Livery& livery) {
  svg.Mirrored([&] {
    // Starting at -0.2 makes the two halves overlap by 0.4; halves that only touched could show a
    // hairline down the face.
    svg.Path("M-.2-11H7L20-24L19-3L23 4L-.2 22Z", Fill(livery.accent));
    svg.Path("M10.5-11L17.5-18.5L17-6Z", Fill(livery.accent.Darker(0.65)));
    svg.Path("M23 4Q5-1 2.5 16L0 22Q14 14 23 4Z", Fill(livery.ink));
    svg.Path("M6 3Q9 -1 12.5 0Q10 4 6 3Z", Fill(kInk));
  });
  // Outside Mirrored on purpose: the faint shade falls on the right of the face only.
  svg.Path("M0-11H7L0 17Z", Fill(kBlack, 0.08));
  svg.Ellipse({0, 20}, 3.2, 2.5, Fill(kInk));
}

void Cat(Svg& svg, const Livery& livery) {
  const Colour fur = livery.ground.Darker(0.75);
  // The disc behind the cat and its eyes share the accent, so the eyes look like holes through the
  // dark shape.
  svg.Circle({0, -8}, 22, Fill(livery.accent));
  svg.Path(
      "M-9-22L-4-17H3L8-22Q12-8 5-5C9 4 15 14 11 29H-12C-16 14-10 4-6-5Q-13-8-9-22ZM-30 "
      "28H30V42H-30Z",
      Fill(fur));
  svg.Path("M9 26C25 26 14 10 21 7", Stroke(fur, 3));
  // The head is centred on -0.5, with ears at -9 and 8, so the eyes are placed by hand; Mirrored
  // would centre them on 0.
  for (double x : {-4.3, 3.3}) {
    svg.Ellipse({x, -11.5}, 2, 1.4, Fill(livery.accent));
    svg.Ellipse({x, -11.5}, 0.6, 1.4, Fill(fur));
  }
  svg.Path("M-7-8L-16-9M-7-7L-15-5M6-8L15-9M6-7L14-5", Stroke(fur, 0.4));
}

void Koi(Svg& svg, const Livery& livery) {
  for (double radius : {8, 17, 26, 35, 44}) svg.Circle({}, radius, Stroke(livery.ink, 0.5, 0.3));
  svg.Group({{-10, -9}, 1.35, 22}, [&] { DrawKoi(svg, livery.ink, livery.accent); });
  // The second fish is the first turned by half a circle: both coordinates change sign and 22
  // becomes 202. Moving one means moving the other.
  svg.Group({{10, 9}, 1.35, 202}, [&] { DrawKoi(svg, livery.accent, kPaleGold); });
}

void Bee(Svg& svg, const Livery& livery) {
  constexpr Colour kStripe = 0x2E2012;
  // Three points with equal outer and inner radius give six corners at 25, which is a hexagon.
  svg.Path(Star(3, 25, 25), Fill(livery.ink).Edged(kStripe, 1.2));
  svg.Mirrored([&] {
    svg.Stamp(kPetal, {{2, -4}, 1.3, 125}, Fill(0xD8ECF4).Edged(kStripe, 0.45));
    svg.Stamp(kPetal, {{2, -5}, 1.7, 85}, Fill(kWhite).Edged(kStripe, 0.4));
    svg.Path("M1-12Q2-17 5-17", Stroke(kStripe, 0.8));
  });
  svg.Path("M0-3C9-2 7 12 0 17C-7 12-9-2 0-3Z", Fill(livery.accent).Edged(kStripe, 0.8));
  svg.Path("M-5 3Q0 5 5 3M-4.4 8Q0 10 4.4 8M-2 13H2", Stroke(kStripe, 2.1));
  // Both discs form one path, so head and thorax merge into a single shape over the roots of the
  // wings.
  svg.Path(Disc({0, -4.5}, 4.4) + Disc({0, -10.5}, 3), Fill(kStripe));
}

void Whale(Svg& svg, const Livery& livery) {
  svg.Path(
      "M-23 5C-23-12 2-12 9 2Q15 7 16-4Q10-6 10-13Q16-12 18-8Q20-12 25-12Q25-5 20-3C21 22-23 27-23 "
      "5Z",
      Fill(livery.accent));
  // The belly follows the lower edge of the body, and must come after it to show.
  svg.Path("M-22.6 8Q-10 14 10 15C-2 22-20 21-22.6 8Z", Fill(livery.ink));
  svg.Path("M-5 11Q-3 22 4 21Q4 14 0 10Z", Fill(livery.accent.Darker(0.25)));
  svg.Circle({-13, 4}, 1.3, Fill(kWhite));
  svg.Path("M-9-10Q-9-24-17-20M-9-10Q-9-24-1-20M-9-12V-26", Stroke(livery.ink, 1.5));
}

void Peacock(Svg& svg, const Livery& livery) {
  // The longest feathers come first, so the shorter rows overlap their lower parts. Dividing reach
  // by 130 darkens the outer row by 0.31 and the inner by 0.12.
  for (double reach : {40, 28, 16}) {
    // The outer rows have 11 feathers. The inner one has 7: steps of 33.3 from -100 end at 99.8,
    // just within the limit, while 33.4 would lose the last.
    for (double angle = -100; angle <= 100; angle += reach > 20 ? 20 : 33.3) {
      // The turn is about (0, 12), behind the body, so the fan spreads from a point that the body
      // covers.
      svg.Group({{0, 12}, 1, angle}, [&] {
        svg.Stamp(kPetal, {{0, 16 - reach}, 2},
                  Fill(livery.ink.Darker(reach / 130)).Edged(livery.ground, 0.25));
        svg.Ellipse({0, 1.5 - reach}, 2.2, 2.8, Fill(0x1C3CA0).Edged(livery.accent, 1.2));
      });
    }
  }
  svg.Path("M0-5C5-5 3 3 3 7C10 16 8 30 0 31C-8 30-10 16-3 7C-3 3-5-5 0-5Z",
           Fill(0x1C48B8).Edged(livery.ground, 0.6));
  svg.Path("M-1.2 0H1.2L0 3.5ZM-2.5 31H-1.5V36H-2.5ZM1.5 31H2.5V36H1.5Z", Fill(livery.accent));
  svg.Mirrored([&] { svg.Circle({1.7, -1.5}, 0.7, Fill(kWhite)); });
}

void Swan(Svg& svg, const Livery& livery) {
  svg.Circle({6, -16}, 13, Fill(livery.accent));
  // The water starts at 15 and the swan reaches down to 19; painted after the water, the bird
  // overlaps its edge.
  svg.Rect({-30, 15, 60, 28}, Fill(livery.ground.Darker(0.25)));
  svg.Path(
      "M-15-13C-13-23 0-20-3-8C-5-1-12 5-7 7C0-4 14 2 23-3C22 12 14 19 0 19C-22 19-18 "
      "3-9-7C-5-13-8-17-11-12Z",
      Fill(livery.ink));
  svg.Path("M-15-14L-20-8L-11.5-11.5Z", Fill(0xF08A30));
  svg.Circle({-11.5, -15.3}, 0.8, Fill(kInk));
  svg.Path("M-3 10Q8 16 18 3M1 7Q8 9 14 4", Stroke(livery.ground, 0.7, 0.5));
  svg.Path("M-18 23H14M-10 27H19M-14 31H5", Stroke(livery.ink, 0.8, 0.5));
}

void Stag(Svg& svg, const Livery& livery) {
  svg.Mirrored([&] {
    svg.Path("M3-3C6-12 20-13 19-30M7-9Q4-15 6-21M13-13Q10-21 12-27M15-16Q21-17 23-22",
             Stroke(livery.ink, 1.7));
    svg.Stamp(kLeaf, {{5, 2}, 1.4, 68}, Fill(livery.accent));
    svg.Path("M-.2 10H7L12 28L-.2 36Z", Fill(livery.accent.Darker(0.25)));
    // The head covers the roots of the ears and the top of the neck, so it follows them. Like the
    // neck, it crosses the middle by 0.2 to leave no gap between the halves.
    svg.Path("M-.2-4H5L8 4L3.5 20L-.2 22Z", Fill(livery.accent));
    svg.Ellipse({4, 6}, 1.1, 1.4, Fill(kInk));
  });
  svg.Ellipse({0, 19}, 2.6, 2, Fill(kInk));
}

void Scarab(Svg& svg, const Livery& livery) {
  svg.Circle({0, -22}, 7, Fill(0xD8442E).Edged(livery.accent, 1.2));
  svg.Mirrored([&] {
    // Six feathers, from 140 down to 50 degrees. The smaller leaf on the same root leaves the
    // larger one visible as a rim.
    for (double angle = 140; angle > 40; angle -= 18) {
      svg.Stamp(kLeaf, {{3, 2}, 2.3, angle}, Fill(livery.accent).Edged(livery.ground, 0.3));
      svg.Stamp(kLeaf, {{3, 2}, 1.4, angle}, Fill(livery.ink));
    }
    svg.Path("M4-6L9-12L5-17M5 15L9 22L5 29", Stroke(livery.accent, 1.3));
    // The outline closes along x = 0, so its edge also draws the seam between the wing cases.
    svg.Path("M0-11Q4-11 4-7Q8-5 7 1C9 12 4 19 0 19ZM0 1H7",
             Fill(livery.ink.Darker(0.2)).Edged(livery.accent, 0.9));
  });
}

}  // namespace patience::art::emblem
