#pragma once

#include <array>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/draw/graphic.h"
#include "engine/draw/raster_cache.h"
#include "engine/draw/rasteriser.h"
#include "engine/draw/refiner.h"
#include "engine/draw/scene_walk.h"
#include "engine/draw/work_team.h"

namespace patience {

/// Lets a component write over the finished frame, for developers' read-outs.
class DebugOverlay {
 public:
  /// `area` is in screen pixels from the top left; the text sits in its lower left corner.
  virtual void Label(const Rect& area, const std::string& text, float size, Color color) = 0;

 protected:
  ~DebugOverlay() = default;
};

/// Turns the scene into a draw list. Graphics paint themselves through it, in their node's space.
class Painter final : private DebugOverlay {
 public:
  /// `density` is device pixels to the screen pixel. With `exact`, what is in the middle of
  /// growing or shrinking is rasterised at its present size too.
  const DrawList& PaintScene(float density, bool exact);

  const DrawState& State() const { return m_state; }
  void SetOrder(DrawOrder order) { m_state.order = order; }
  bool IsVisible(const Rect& rect) const;
  /// Orders, off the frame, the pixels of a sprite that lies outside the view but near it, or is
  /// wholly transparent within it, so that they are there when it slides, flies or shows in. Draws
  /// nothing.
  void Foresee(RasterSlot& slot, const Sprite& sprite, const Rect& rect, bool grey = false);

  /// A sprite's pixels for drawing it `size` units large. Null when there is nothing to draw. Those
  /// rasterised anew are filled in by the end of the frame, all together.
  BitmapPtr Art(RasterSlot& slot, const Sprite& sprite, Vec2 size, bool grey = false);
  /// Fills in at once what `Art` has handed out so far, for a graphic that reads the pixels.
  void FinishArt() { RasterisePending(); }
  /// Calls `job(i)` for each `i` below `count` on the cores that drawing may use, for a graphic
  /// that works out pixels of its own, and returns when all are done.
  void Together(size_t count, const std::function<void(size_t)>& job) { m_team.Run(count, job); }
  /// A text's pixels; `slot.drawnAt` tells their scale. Clear the slot when the text changes.
  BitmapPtr Lettering(RasterSlot& slot, const TextSpec& spec);

  /// Draws a whole sprite over `rect`, with smooth edges also when it is turned.
  void DrawSprite(RasterSlot& slot, const Sprite& sprite, const Rect& rect, Color color, bool grey);
  /// `uv` is the part of the bitmap, in fractions from its bottom left.
  void Draw(const BitmapPtr& bitmap, const Rect& rect, Color color, const Rect& uv = {0, 0, 1, 1});
  void Draw(const BitmapPtr& bitmap, const std::array<Vec2, 4>& points,
            const std::array<Vec2, 4>& uvs, Color color);
  /// Draws a bitmap whose picture lies within the ellipse inscribed in `rect`, such as a glow. Only
  /// a polygon about the ellipse is filled, a fifth less than the rectangle.
  void DrawRound(const BitmapPtr& bitmap, const Rect& rect, Color color);

 private:
  void Label(const Rect& area, const std::string& text, float size, Color color) override;
  void PaintNode(Node& node, const DrawState& state);
  /// The slot's bitmap if it will do for `wanted`; else null, with `wanted` raised to the size to
  /// rasterise. For `soft` art, one a little off the size still does once the size is at rest.
  BitmapPtr Reuse(RasterSlot& slot, long source, Vec2& wanted, bool soft = false);
  /// `framed` adds a transparent pixel on each side.
  BitmapPtr Rasterise(RasterSlot& slot, const Sprite& sprite, Vec2 size, bool grey, bool framed);
  /// Gives the slot the pixels drawn off the frame for it, once they are done.
  void Land(RasterSlot& slot, long source);
  /// What to draw while pixels for `order` are drawn off the frame: the slot's present bitmap, if
  /// it shows `samePicture`, or none for a new picture on a graphic seen edge-on or not yet seen.
  /// Nothing when they are to be drawn at once, as they are when the present ones would show
  /// blurred, at the size `shown`; `wanted` may be larger, for a graphic that grows.
  std::optional<BitmapPtr> Refine(RasterSlot& slot, bool samePicture, long source, Vec2 wanted,
                                  Vec2 shown, const std::string& key,
                                  const std::function<ArtOrder()>& order);
  /// The graphic is turned so far that it hardly shows, as a card is when its face starts to turn
  /// up.
  bool HardlySeen() const;
  Vec2 ToDevice(Vec2 screen) const;
  /// Fills the bitmaps that this frame's walk asked for, side by side.
  void RasterisePending();
  /// Colours what a graphic has just drawn with its node's gradient.
  void Shade(std::span<Quad> quads, const DrawState::Gradient& gradient) const;

  RasterCache m_art{20 << 20};
  RasterCache m_lettering{2 << 20};  // apart, so that a running clock never pushes art out
  float m_density = 1;
  float m_screenHeight = 0;
  bool m_exact = false;
  bool m_foreseeing = false;  // for a graphic outside the view, which is never drawn at once
  DrawState m_state;
  DrawList m_unsorted;
  std::vector<float> m_gradientHeights;  // of the corners drawn with a gradient, in order
  std::vector<std::pair<DrawOrder, int>> m_orders;
  DrawList m_list;
  // Those being drawn off the frame, by their key: graphics that show the same picture at the same
  // size share one.
  std::unordered_map<std::string, std::weak_ptr<Refinement>> m_refinements;
  std::vector<ArtOrder> m_pending;  // handed out empty during the walk, filled before it ends
  WorkTeam m_team;
  Refiner m_refiner;  // last, so that its threads stop before what they fill goes
};

}  // namespace patience
