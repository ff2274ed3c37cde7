/*
 * Builds an SVG picture in two growing strings, definitions and body, which Text joins into one
 * document. Shape calls append an element to the body, so call order is paint order. Calls that
 * take a drawing run it at once and decide where its output lands: inside a group in the body, or
 * captured into a definition that the body then refers to. Gradients and tiles go to the
 * definitions and come back as an ink holding a reference. Ids restart in each picture, so such an
 * ink must be used in the picture that made it.
 */
#include "drawing/svg.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

namespace patience::art {
namespace {

// The fill is written even when it is "none", because SVG would otherwise fill an open line with
// black. A width of 0 leaves the stroke out, which SVG takes as no stroke.
std::string Attributes(const Paint& paint) {
  std::string text = fmt::format(R"(fill="{}")", paint.fill.text);
  // Separate fill and stroke opacities spare the rasteriser a layer for each shape.
  if (paint.opacity < 1) {
    text += fmt::format(R"( fill-opacity="{0}" stroke-opacity="{0}")", Figure(paint.opacity));
  }
  if (paint.width > 0) {
    text +=
        fmt::format(R"( stroke="{}" stroke-width="{}")", paint.stroke.text, Figure(paint.width));
  }
  if (paint.sharp) text += R"( stroke-linecap="square" stroke-linejoin="miter")";
  if (paint.dot_pitch > 0) {
    // A dash of length 0 still shows its round caps, so each becomes a dot as wide as the stroke.
    // Width 1.4 at pitch 2.98 leaves gaps of 1.58.
    text += fmt::format(R"( stroke-dasharray="0 {}")", Figure(paint.dot_pitch));
  }
  return text;
}

std::string StopList(Svg::Stops stops) {
  std::string text;
  for (const Stop& stop : stops) {
    text += fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)",
                        Figure(stop.offset), stop.colour.Text(), Figure(stop.opacity));
  }
  return text;
}

// SVG applies the list from right to left, so the scale comes first and the move last. The scale
// keeps four significant digits, since two decimals would turn 0.5573 into 0.56 and shift the far
// edges of a large group.
std::string Transform(const Place& place) {
  std::string text = fmt::format("translate({} {})", Figure(place.at.x), Figure(place.at.y));
  if (place.angle != 0) text += fmt::format(" rotate({})", Figure(place.angle));
  if (place.scale != 1) text += fmt::format(" scale({:.4g})", place.scale);
  return text;
}

}  // namespace

Paint Paint::Edged(const Ink& ink, double line_width) const {
  Paint edged = *this;
  edged.stroke = ink;
  edged.width = line_width;
  return edged;
}

Paint Paint::Dotted(double pitch) const {
  Paint dotted = *this;
  dotted.dot_pitch = pitch;
  return dotted;
}

Paint Fill(const Ink& ink, double opacity) { return {.fill = ink, .opacity = opacity}; }

Paint Stroke(const Ink& ink, double width, double opacity) {
  return {.stroke = ink, .width = width, .opacity = opacity};
}

// Rounds through an integer, so 2.0 / 3 gives 0.67 and -0.001 gives 0 rather than a negative zero.
std::string Figure(double value) { return fmt::format("{}", std::lround(value * 100) / 100.0); }

std::string Svg::Text() const {
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}")"
      R"( stroke-linecap="round" stroke-linejoin="round">)"
      "\n{2}{3}</svg>\n",
      m_bounds.width, m_bounds.height,
      m_definitions.empty() ? "" : "<defs>\n" + m_definitions + "</defs>\n", m_body);
}

void Svg::Path(std::string_view path, const Paint& paint) {
  m_body += fmt::format("<path d=\"{}\" {}/>\n", path, Attributes(paint));
}

void Svg::Rect(const Area& area, const Paint& paint, double corner) {
  m_body += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" rx=\"{}\" {}/>\n",
                        Figure(area.x), Figure(area.y), Figure(area.width), Figure(area.height),
                        Figure(corner), Attributes(paint));
}

void Svg::Circle(Point centre, double radius, const Paint& paint) {
  m_body += fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" {}/>\n", Figure(centre.x),
                        Figure(centre.y), Figure(radius), Attributes(paint));
}

void Svg::Ellipse(Point centre, double radius_x, double radius_y, const Paint& paint) {
  m_body += fmt::format("<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\" {}/>\n", Figure(centre.x),
                        Figure(centre.y), Figure(radius_x), Figure(radius_y), Attributes(paint));
}

void Svg::Stamp(std::string_view path, const Place& place, const Paint& paint) {
  m_body += fmt::format("<path d=\"{}\" transform=\"{}\" {}/>\n", path, Transform(place),
                        Attributes(paint));
}

void Svg::Group(const Place& place, const Drawing& draw) { Transformed(Transform(place), draw); }

void Svg::Transformed(std::string_view transform, const Drawing& draw) {
  m_body += fmt::format("<g transform=\"{}\">\n", transform);
  draw();
  m_body += "</g>\n";
}

// The path is read in the same coordinates as the drawing inside the group, so both move together
// when an outer group is transformed.
void Svg::Clipped(std::string_view path, const Drawing& draw) {
  const std::string id = NewId();
  m_definitions += fmt::format("<clipPath id=\"{}\"><path d=\"{}\"/></clipPath>\n", id, path);
  m_body += fmt::format("<g clip-path=\"url(#{})\">\n", id);
  draw();
  m_body += "</g>\n";
}

// The drawing runs once and is referred to twice, which keeps the text short and both halves
// identical.
void Svg::Mirrored(const Drawing& draw) {
  const std::string id = Define(draw);
  m_body += fmt::format("<use href=\"#{0}\"/><use href=\"#{0}\" transform=\"scale(-1 1)\"/>\n", id);
}

// With a count of 12 the copies stand at 0, 30, 60 and so on up to 330 degrees.
void Svg::Around(int count, const Drawing& draw) {
  const std::string id = Define(draw);
  for (int i = 0; i < count; ++i) {
    m_body += fmt::format("<use href=\"#{}\" transform=\"rotate({})\"/>\n", id,
                          Figure(360.0 * i / count));
  }
}

Ink Svg::Linear(Stops stops, Point from, Point to) {
  return DefineInk("linearGradient",
                   fmt::format(R"(x1="{}" y1="{}" x2="{}" y2="{}")", from.x, from.y, to.x, to.y),
                   StopList(stops));
}

Ink Svg::Radial(Stops stops, Point centre, double radius) {
  return DefineInk("radialGradient",
                   fmt::format(R"(cx="{}" cy="{}" r="{}")", centre.x, centre.y, radius),
                   StopList(stops));
}

// The drawing runs while the arguments are evaluated, so definitions it makes are finished before
// the pattern itself is appended.
Ink Svg::Tile(Point origin, Point size, double opacity, const Drawing& draw) {
  return DefineInk(
      "pattern",
      fmt::format(R"(x="{}" y="{}" width="{}" height="{}" patternUnits="userSpaceOnUse")",
                  Figure(origin.x), Figure(origin.y), Figure(size.x), Figure(size.y)),
      fmt::format(R"(<g opacity="{}">{}</g>)", Figure(opacity), Capture(draw)));
}

std::string Svg::NewId() { return fmt::format("d{}", m_ids++); }

// Swaps the body for an empty one, lets the drawing append to it as usual, then puts the outer
// body back and returns what was drawn. Nested captures work because each call holds its own outer
// body.
std::string Svg::Capture(const Drawing& draw) {
  std::string outer = std::exchange(m_body, {});
  draw();
  return std::exchange(m_body, std::move(outer));
}

// Appends the whole group after the drawing has run. Were the group opened first, definitions made
// by the drawing would land inside it.
std::string Svg::Define(const Drawing& draw) {
  const std::string content = Capture(draw);
  const std::string id = NewId();
  m_definitions += fmt::format("<g id=\"{}\">\n{}</g>\n", id, content);
  return id;
}

Ink Svg::DefineInk(std::string_view tag, std::string_view attributes, std::string_view content) {
  const std::string id = NewId();
  m_definitions += fmt::format("<{0} id=\"{1}\" {2}>{3}</{0}>\n", tag, id, attributes, content);
  Ink ink;
  ink.text = fmt::format("url(#{})", id);
  return ink;
}

}  // namespace patience::art
