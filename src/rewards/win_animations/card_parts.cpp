#include "rewards/win_animations/card_parts.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>
#include <optional>

#include "engine/draw/flatten.h"

namespace patience {
namespace {

using choreography::Pose;

std::array<Vec2, 4> CornersOf(const Rect& r) {
  return {r.Min(), Vec2(r.x, r.Max().y), r.Max(), Vec2(r.Max().x, r.y)};
}

/// From the stage to the card's units, over either of the triangles that the card is drawn as.
std::optional<std::array<Affine, 2>> ToCard(const Pose& pose) {
  const auto corners = CornersOf(RectOf(card_layout::kCard));
  std::array<Affine, 2> maps;
  for (int i = 0; i < 2; ++i) {
    const Vec2 a = corners[0], b = corners[i + 1], c = corners[i + 2];
    const Vec2 at = pose.Project(a);
    const Affine onStage{pose.Project(b) - at, pose.Project(c) - at, at};
    if (!(std::abs(onStage.Determinant()) > 1e-3f)) return std::nullopt;
    maps[i] = Affine{b - a, c - a, a} * onStage.Inverse();
  }
  return maps;
}

/// The upright rectangle, in the card units of the front, that holds what the window draws of the
/// front where `part` of the card `back` lies. Each point of the part lies in one of the front's
/// triangles, and so where that triangle's map takes it: within what the map makes of the part's
/// corners, the part being convex.
Rect SeenOn(const Pose& back, const Rect& part, const std::array<Affine, 2>& toFront) {
  Vec2 min(INFINITY), max(-INFINITY);
  for (const Vec2 corner : CornersOf(part)) {
    const Vec2 seen = back.Project(corner);
    for (const Affine& map : toFront) {
      const Vec2 under = map(seen);
      min = glm::min(min, under);
      max = glm::max(max, under);
    }
  }
  return Rect::Between(min, max);
}

}  // namespace

CardPart PartOf(const Pose& pose, const Rect& whole, const Rect& part) {
  CardPart quad;
  const auto corners = CornersOf(part);
  for (int i = 0; i < 4; ++i) {
    quad.points[i] = pose.Project(corners[i]);
    quad.uvs[i] = (corners[i] - whole.Min()) / whole.Size();
  }
  return quad;
}

Rect HiddenPart(const Pose& back, const Pose& front, const Rect& opaque) {
  constexpr float kLeeway = 0.25f;  // card units
  constexpr int kTries = 3;
  if (opaque.IsEmpty()) return {};
  const auto toFront = ToCard(front), toBack = ToCard(back);
  if (!toFront || !toBack) return {};
  // A first guess: the upright rectangle within the opaque one as the back sees it, which holds
  // while the two cards lie less than an eighth of a turn apart.
  std::array<float, 4> xs, ys;
  const auto opaqueCorners = CornersOf(opaque);
  for (int i = 0; i < 4; ++i) {
    const Vec2 seen = (*toBack)[0](front.Project(opaqueCorners[i]));
    xs[i] = seen.x;
    ys[i] = seen.y;
  }
  std::ranges::sort(xs);
  std::ranges::sort(ys);
  Rect hidden =
      Rect::Between({xs[1], ys[1]}, {xs[2], ys[2]}).Intersection(RectOf(card_layout::kCard));
  // Then it shrinks until each of its corners lies under the opaque rectangle, whichever of the
  // front's triangles it falls in. Being convex, so does all between them.
  for (int attempt = 0; attempt < kTries && !hidden.IsEmpty(); ++attempt) {
    Vec2 outside{0, 0};
    for (const Vec2 corner : CornersOf(hidden)) {
      for (const Affine& map : *toFront) {
        const Vec2 under = map(back.Project(corner));
        outside = glm::max(outside, glm::max(opaque.Min() - under, under - opaque.Max()));
      }
    }
    if (outside == Vec2(0, 0) && attempt > 0) return hidden;
    const Vec2 shrink = outside + kLeeway;
    hidden = Rect::Between(hidden.Min() + shrink, hidden.Max() - shrink);
  }
  return {};
}

std::vector<Rect> RimsAround(const Rect& hidden, const Rect& whole) {
  if (hidden.IsEmpty()) return {whole};
  const Vec2 a = whole.Min(), b = hidden.Min(), c = hidden.Max(), d = whole.Max();
  // Each corner goes with the thicker of the two rims that meet there. A thin rim then runs along
  // the middle of its side, where it may lie wholly under an opaque card: a rounded corner is not.
  const float bottom = b.y - a.y, top = d.y - c.y, left = b.x - a.x, right = d.x - c.x;
  const bool bottomLeft = bottom >= left, bottomRight = bottom >= right;
  const bool topLeft = top >= left, topRight = top >= right;
  std::vector<Rect> rims;
  for (const Rect& rim : {
           Rect::Between({bottomLeft ? a.x : b.x, a.y}, {bottomRight ? d.x : c.x, b.y}),
           Rect::Between({topLeft ? a.x : b.x, c.y}, {topRight ? d.x : c.x, d.y}),
           Rect::Between({a.x, bottomLeft ? b.y : a.y}, {b.x, topLeft ? c.y : d.y}),
           Rect::Between({c.x, bottomRight ? b.y : a.y}, {d.x, topRight ? c.y : d.y}),
       }) {
    if (!rim.IsEmpty()) rims.push_back(rim);
  }
  return rims;
}

std::vector<CardPart> PartsAround(const Pose& pose, const Rect& hidden, const Rect& whole) {
  std::vector<CardPart> parts;
  for (const Rect& rim : RimsAround(hidden, whole)) parts.push_back(PartOf(pose, whole, rim));
  return parts;
}

std::vector<CardPart> PartsNotUnder(const Pose& back, const Rect& hidden, const Pose& front,
                                    const std::vector<glm::ivec2>& runs, glm::ivec2 paperSize,
                                    bool frontWhole) {
  const Rect whole = RectOf(card_layout::kCard);
  const Vec2 pixelsPerUnit = Vec2(paperSize) / whole.Size();
  // The window blends the two pixels of the bitmap nearest each way to where it samples, whose
  // centres lie half a pixel in from their edges; and a card drawn in parts may bend its face by as
  // much as `bend`. Nothing beyond the bitmap is opaque, so what lies far outside it may be taken
  // nearer; a pose whose numbers make no pixel keeps its rims.
  const float mostPixels = float(std::max(paperSize.x, paperSize.y) + 2);
  const float bend = frontWhole ? 0 : Slant(front) / std::max(front.Magnification(), 1e-3f);
  const float bendPixels = bend * std::max(pixelsPerUnit.x, pixelsPerUnit.y);
  const float stray = 0.5f + (bendPixels < mostPixels ? bendPixels : mostPixels);
  const auto pixel = [&](Vec2 at) {
    return glm::ivec2(glm::floor(glm::clamp(at, Vec2(-mostPixels), Vec2(mostPixels))));
  };
  const auto toFront = ToCard(front);
  std::vector<CardPart> parts;
  for (const Rect& rim : RimsAround(hidden)) {
    // In the bitmap's pixels, whose rows run down the card.
    const Rect under = toFront ? SeenOn(back, rim, *toFront) : Rect{};
    const Vec2 from = Vec2(under.x - whole.x, whole.Max().y - under.Max().y) * pixelsPerUnit;
    const Vec2 to = from + under.Size() * pixelsPerUnit;
    const bool seen = std::isfinite(from.x + from.y + to.x + to.y);
    if (!seen || under.IsEmpty() || !WithinRuns(runs, pixel(from - stray), pixel(to + stray) + 1)) {
      parts.push_back(PartOf(back, whole, rim));
    }
  }
  return parts;
}

std::optional<Vec2> ShadowShift(const Pose& pose, Vec2 offset, glm::ivec2 paperSize) {
  constexpr float kSquarely = 1e-3f;  // how far out of the plane a card's axes may lean
  const float scale = glm::length(pose.up);
  // In the plane, every point of the card lies as far off, and the perspective shrinks the card
  // and its shadow alike.
  if (!(std::abs(pose.right.z) + std::abs(pose.up.z) <= kSquarely * scale)) return std::nullopt;
  const glm::mat2 onStage(Vec2(pose.right), Vec2(pose.up));
  if (!(std::abs(glm::determinant(onStage)) > kSquarely * scale * scale)) return std::nullopt;
  const Vec2 inUnits = glm::inverse(onStage) * offset;
  const Vec2 pixelsPerUnit = Vec2(paperSize) / RectOf(card_layout::kCard).Size();
  const Vec2 shift = Vec2(inUnits.x, -inUnits.y) * pixelsPerUnit;  // rows run down the bitmap
  if (!(glm::length(shift) < float(std::max(paperSize.x, paperSize.y)))) return std::nullopt;
  return shift;
}

Rect WholeAround(glm::ivec2 paperSize, glm::ivec2 size, glm::ivec2 at) {
  const Rect whole = RectOf(card_layout::kCard);
  const Vec2 unitsPerPixel = whole.Size() / Vec2(paperSize);
  const glm::ivec2 past = size - paperSize - at;
  return Rect::Between(whole.Min() - Vec2(at.x, past.y) * unitsPerPixel,
                       whole.Max() + Vec2(past.x, at.y) * unitsPerPixel);
}

float Slant(const Pose& pose) {
  const auto [a, b, c, d] = CornersOf(RectOf(card_layout::kCard));
  return glm::length(pose.Project(a) + pose.Project(c) - pose.Project(b) - pose.Project(d));
}

}  // namespace patience
