#pragma once

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace patience {

/// Points are screen pixels from the bottom left; `Camera::ScreenToWorld` converts them.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;  // since the last event; for the wheel, y holds the notches
};

/// Makes its node's rectangle take the pointer, hiding it from whatever is drawn behind. An event
/// for which it has no listener goes to the nearest area above it in the tree that has one.
class PointerArea : public Component {
 public:
  using Handler = Event<const PointerEvent&>;

  Handler pressed;
  /// After every `pressed`: at the release, or when a drag takes the pointer to another area.
  Handler released;
  /// Pressed and released on the same area, with no drag between.
  Handler onClick;
  Handler dragBegan;
  Handler dragged;
  Handler dragEnded;
  Handler wheeled;

  /// The area is widened about its centre to at least this size.
  Vec2 minimumSize{0, 0};

  /// The frontmost area at a screen point.
  static PointerArea* At(Vec2 screen);

 protected:
  friend class Pointer;

  virtual bool TakesPresses() const;
  /// False swallows presses without raising anything.
  virtual bool IsInteractable() const { return true; }
  virtual void OnPointerState(bool /*hovered*/, bool /*down*/) {}
  virtual void OnClicked(const PointerEvent& event) { onClick.Raise(event); }
};

}  // namespace patience
