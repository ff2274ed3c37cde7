#pragma once

#include "engine/core/geometry.h"

namespace patience {

/// Where a node sits in its parent. The pivot is always the node's centre.
struct Place {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 position{0, 0};
  Vec2 sizeDelta{0, 0};
};

/// In all of these, (x, y) is the node's centre from the named point of the parent, with y up.
namespace place {

constexpr Place At(Vec2 anchor, float x, float y, float width, float height) {
  return {anchor, anchor, {x, y}, {width, height}};
}
constexpr Place Center(float x, float y, float w, float h) { return At({0.5f, 0.5f}, x, y, w, h); }
constexpr Place Top(float x, float y, float w, float h) { return At({0.5f, 1}, x, y, w, h); }
constexpr Place Bottom(float x, float y, float w, float h) { return At({0.5f, 0}, x, y, w, h); }
constexpr Place Left(float x, float y, float w, float h) { return At({0, 0.5f}, x, y, w, h); }
constexpr Place Right(float x, float y, float w, float h) { return At({1, 0.5f}, x, y, w, h); }
constexpr Place TopLeft(float x, float y, float w, float h) { return At({0, 1}, x, y, w, h); }
constexpr Place TopRight(float x, float y, float w, float h) { return At({1, 1}, x, y, w, h); }
constexpr Place BottomLeft(float x, float y, float w, float h) { return At({0, 0}, x, y, w, h); }
constexpr Place BottomRight(float x, float y, float w, float h) { return At({1, 0}, x, y, w, h); }

/// Centred; also for a child of a row or column, which then places it.
constexpr Place Sized(float width, float height) { return Center(0, 0, width, height); }
/// As wide as the parent, less `inset` on each side.
constexpr Place Wide(float height, float inset = 0) {
  return {{0, 0.5f}, {1, 0.5f}, {0, 0}, {-2 * inset, height}};
}
/// Wide, with its upper edge `gap` below the parent's.
constexpr Place AlongTop(float height, float gap = 0, float inset = 0) {
  return {{0, 1}, {1, 1}, {0, -gap - height / 2}, {-2 * inset, height}};
}
constexpr Place AlongBottom(float height, float gap = 0, float inset = 0) {
  return {{0, 0}, {1, 0}, {0, gap + height / 2}, {-2 * inset, height}};
}
/// The whole parent, less a margin at each edge.
constexpr Place Fill(float left, float top, float right, float bottom) {
  return {{0, 0}, {1, 1}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
}
constexpr Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }

}  // namespace place
}  // namespace patience
