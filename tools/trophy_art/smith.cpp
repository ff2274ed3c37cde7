/*
 * Turns outlines into metal and jewel work by layering gradients, strokes and clipped highlights.
 * Flat and Turned supply the paints that the other methods build on, and Enamel starts from Cast.
 * The light falls from the upper left throughout, so highlights and shadows must keep to those
 * sides.
 */
#include "smith.h"

#include "drawing/shapes.h"

namespace patience::art {
namespace {

constexpr double kOutlineWidth = 2;

}  // namespace

Paint Smith::Flat(const Material& material) const {
  const Ink ink = svg.Linear({{0, material.light}, {0.5, material.body}, {1, material.shade}},
                             {0, 0}, {0.3, 1});
  return Fill(ink).Edged(material.edge, kOutlineWidth);
}

Paint Smith::Turned(const Material& material) const {
  // The colours run from left to right and return to the body colour, with the highlight left of
  // the middle, so a flat shape looks round.
  const Ink ink = svg.Linear({{0, material.body},
                              {0.22, material.light},
                              {0.5, material.body},
                              {0.85, material.shade},
                              {1, material.body}},
                             {0, 0}, {1, 0});
  return Fill(ink).Edged(material.edge, kOutlineWidth);
}

void Smith::Bar(double width, double top, double height) const {
  svg.Rect({-width / 2, top, width, height}, Turned(metal), 3);
}

void Smith::Wire(std::string_view path, double width) const {
  // Three strokes of falling width make a round wire: for a width of 5 they are 9, 5 and about 1.7
  // wide.
  svg.Path(path, Stroke(metal.edge, width + 2 * kOutlineWidth));
  svg.Path(path, Stroke(metal.body, width));
  svg.Path(path, Stroke(metal.light, width / 3));
}

void Smith::Bead(Point centre, double radius, const Material& material) const {
  svg.Circle(centre, radius, Flat(material).Edged(material.edge, 1.4));
  svg.Circle(Polar(radius * 0.45, -40, centre), radius * 0.25, Fill(kWhite, 0.85));
}

void Smith::Cast(std::string_view outline) const {
  svg.Path(outline, Flat(metal));
  svg.Clipped(outline, [&] {
    // Only the parts of the shifted strokes inside the outline survive the clip: the dark one
    // along the lower right edge, the white one along the upper left.
    svg.Stamp(outline, {{-2, -2}}, Stroke(metal.shade, 4, 0.6));
    svg.Stamp(outline, {{2, 2}}, Stroke(kWhite, 2.5, 0.6));
  });
  svg.Path(outline, Stroke(metal.edge, kOutlineWidth));
}

void Smith::Enamel(std::string_view outline, double field_scale) const {
  Cast(outline);
  // The field shrinks towards the origin, so the outline should surround it. A disc of 36 at 0.87
  // leaves a metal border of about 4.7.
  svg.Group({.scale = field_scale}, [&] {
    svg.Path(outline, Flat(jewel));
    svg.Clipped(outline, [&] { svg.Ellipse({-28, -52}, 70, 52, Fill(kWhite, 0.18)); });
  });
}

void Smith::Emboss(std::string_view outline, const Place& place) const {
  svg.Stamp(outline, {{place.at.x + 0.6, place.at.y + 1.6}, place.scale}, Fill(jewel.edge, 0.7));
  svg.Stamp(outline, place, Fill(svg.Linear({{0.2, metal.light}, {1, metal.body}})));
}

void Smith::FacetedStar(int tips, double outer, double inner, const Material& material) const {
  const std::string outline = Star(tips, outer, inner);
  const double half_turn = 180.0 / tips;
  svg.Path(outline, Flat(material));
  svg.Around(tips, [&] {
    // Each tip is split from centre to point, with one half dark and the other light, which makes
    // it look folded.
    svg.Path(Polygon({{}, {0, -outer}, Polar(inner, half_turn)}), Fill(material.shade, 0.65));
    svg.Path(Polygon({{}, {0, -outer}, Polar(inner, -half_turn)}), Fill(material.light, 0.4));
  });
  svg.Path(outline, Stroke(material.edge, kOutlineWidth));
}

void Smith::Laurel(double radius, int leaf_pairs) const {
  constexpr double kLeafPitch = 15;
  // Turns a distance along the stalk into degrees, as the sine of one degree is nearly one degree
  // in radians. At a radius of 44 the step is about 19.5 degrees.
  const double step = kLeafPitch / radius / Sine(1);
  const Paint leaf = Flat(metal).Edged(metal.edge, 0.65);
  const auto grow = [&](double angle, double lean) {
    svg.Stamp(kLeaf, {Polar(radius, angle), 2.3, angle + 90 + lean}, leaf);
  };
  svg.Mirrored([&] {
    std::vector<Point> stalk;
    for (int i = 0; i <= leaf_pairs + 1; ++i) stalk.push_back(Polar(radius, 180 + step * i));
    svg.Path(Curve(stalk), Stroke(metal.edge, 2.5));
    grow(180 + step * (leaf_pairs + 0.8), 8);
    // Works from the tip back to the foot, so that lower leaves overlap the ones above them.
    for (int i = leaf_pairs; i > 0; --i) {
      grow(180 + step * i, 40);
      grow(180 + step * i, -24);
    }
  });
}

}  // namespace patience::art
