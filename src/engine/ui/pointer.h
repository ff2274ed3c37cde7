#pragma once

#include <deque>

#include "engine/scene/input.h"
#include "engine/ui/pointer_area.h"

namespace patience {

/// Turns the player's input into the polled state of `Input` and the events of pointer areas.
class Pointer {
 public:
  static Pointer& Current();

  void Push(InputEvent event) { m_queue.push_back(std::move(event)); }
  /// Handles this frame's events: those up to and including the next press, release or back key.
  void Dispatch();
  /// The area that a press at a screen point would go to.
  static PointerArea* PressTarget(Vec2 screen);
  /// Something moved under the pointer, which has not: the next frame finds what it is over now.
  void Recheck() { m_recheck = true; }

 private:
  friend struct Input;

  void MoveTo(Vec2 position);
  void Press();
  void Release();
  void EndPress(const PointerEvent& event);
  void Wheel(float notches);
  void ShowState();

  std::deque<InputEvent> m_queue;
  Vec2 m_position{0, 0};
  Vec2 m_pressPosition{0, 0};
  bool m_down = false;
  bool m_wentDown = false;
  bool m_wentUp = false;
  bool m_backReleased = false;
  bool m_dragging = false;
  bool m_present = false;  // it has been somewhere on the screen
  bool m_recheck = false;
  int m_dragThreshold = 10;
  Ref<PointerArea> m_hovered;
  Ref<PointerArea> m_pressed;
  Ref<PointerArea> m_dragTarget;
};

}  // namespace patience
