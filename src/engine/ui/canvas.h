#pragma once

#include <optional>

#include "engine/draw/draw_list.h"
#include "engine/scene/component.h"

namespace patience {

/// Gives its node, and all below it, a place of its own in the draw order. What is drawn in front
/// is also hit first.
class Canvas final : public Component {
 public:
  explicit Canvas(SortingLayer layer = SortingLayer::Default, int order = 0)
      : sortingLayer(layer), sortingOrder(order) {}

  bool overrideSorting = true;
  SortingLayer sortingLayer;
  int sortingOrder;

 private:
  void Modify(DrawState& state) const override;
  std::unique_ptr<Component> Duplicate() const override { return std::make_unique<Canvas>(*this); }
};

/// Makes a root node cover the camera's view, measured in canvas units.
class CanvasScaler final : public Component {
 public:
  static constexpr Vec2 kReferenceSize{640, 1066};

  /// How many screen pixels a canvas unit takes when the canvas shows all of its reference size:
  /// as many as the tighter side of the screen allows.
  static float PixelsPerUnit();

  Vec2 referenceResolution = kReferenceSize;
  /// 0 keeps the reference width and 1 the reference height. Unset: whichever shows all of both.
  std::optional<float> matchWidthOrHeight;

 private:
  void OnCreate() override { OnLayout(); }
  void OnLayout() override;
};

/// Cuts what is drawn and hit on and below its node to the node's upright rectangle.
class Mask final : public Component {
  void Modify(DrawState& state) const override;
  std::unique_ptr<Component> Duplicate() const override { return std::make_unique<Mask>(*this); }
};

/// Adds a root that covers the screen, in canvas units, on a sorting layer.
Node& AddRootCanvas(std::string name, SortingLayer layer, int order = 0);

}  // namespace patience
