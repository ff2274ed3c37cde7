/*
 * Turns queued input events into the flags that Input reports and into calls on pointer areas.
 * Dispatch runs through the queue and keeps the current position, press and drag; a press goes to
 * the nearest area that takes presses, while a drag may belong to another one further up the tree.
 * After each change ShowState tells the areas which of them is hovered or held.
 */
#include "engine/ui/pointer.h"

#include "engine/core/console.h"
#include "engine/scene/node.h"
#include "engine/ui/text_field.h"

namespace patience {
namespace {

RunStatic<Pointer> g_pointer;

/// The first running area that passes `test`, from `hit` up the tree.
template <class Test>
PointerArea* Bubble(PointerArea* hit, Test test) {
  for (Node* node = hit ? &hit->node() : nullptr; node; node = node->Parent()) {
    auto* area = node->Get<PointerArea>();
    if (area && area->IsRunning() && test(*area)) return area;
  }
  return nullptr;
}

void Raise(const Ref<PointerArea>& area, PointerArea::Handler PointerArea::*handler,
           const PointerEvent& event) {
  if (area && area->IsRunning()) Protect([&] { (area.Get()->*handler).Raise(event); });
}

}  // namespace

Pointer& Pointer::Current() { return *g_pointer; }

PointerArea* Pointer::PressTarget(Vec2 screen) {
  PointerArea* area = Bubble(PointerArea::At(screen), std::mem_fn(&PointerArea::TakesPresses));
  // The search does not go on past an area that refuses interaction, so a disabled button swallows
  // the press instead of passing it to its ancestors.
  return area && area->IsInteractable() ? area : nullptr;
}

void Pointer::Dispatch() {
  using Type = InputEvent::Type;
  m_wentDown = m_wentUp = m_backReleased = false;
  if (std::exchange(m_recheck, false) && m_present) ShowState();
  // Stops after one press, release or back key, so that a quick press and release show up in two
  // separate frames and neither flag is missed by code that polls.
  while (!m_queue.empty() && !m_wentDown && !m_wentUp && !m_backReleased) {
    const InputEvent event = std::move(m_queue.front());
    m_queue.pop_front();
    const bool moveFollows = !m_queue.empty() && m_queue.front().type == Type::Move;
    switch (event.type) {
      case Type::Move:
        // Of a run of moves only the last is handled; its delta then covers the skipped ones too,
        // since m_position has not changed meanwhile.
        if (!moveFollows) MoveTo(event.position);
        break;
      case Type::Press:
        MoveTo(event.position);
        Press();
        break;
      case Type::Release:
        MoveTo(event.position);
        Release();
        break;
      case Type::Wheel: Wheel(event.wheel); break;
      case Type::Back: m_backReleased = true; break;
      default: Protect([&] { TextField::HandleKey(event); });
    }
  }
}

void Pointer::MoveTo(Vec2 position) {
  m_present = true;
  if (position == m_position) return;
  const PointerEvent event{position, m_pressPosition, position - m_position};
  m_position = position;
  if (m_down && m_dragTarget && !m_dragging &&
      glm::distance(position, m_pressPosition) >= m_dragThreshold) {
    m_dragging = true;
    // A button inside a list is let go once the list takes over the drag. If one area has both
    // roles, its press lasts until the release.
    if (m_pressed != m_dragTarget) EndPress(event);
    Raise(m_dragTarget, &PointerArea::dragBegan, event);
  }
  if (m_dragging) Raise(m_dragTarget, &PointerArea::dragged, event);
  ShowState();
}

void Pointer::Press() {
  // A second press while the pointer is down is ignored, so the first keeps its targets.
  if (std::exchange(m_down, true)) return;
  m_wentDown = true;
  m_pressPosition = m_position;
  m_pressed = PressTarget(m_position);
  m_dragTarget = Bubble(PointerArea::At(m_position), [](const PointerArea& area) {
    return area.dragBegan.HasListeners() || area.dragged.HasListeners() ||
           area.dragEnded.HasListeners();
  });
  ShowState();
  Raise(m_pressed, &PointerArea::pressed, {m_position, m_pressPosition, {0, 0}});
}

void Pointer::Release() {
  if (!std::exchange(m_down, false)) return;
  m_wentUp = true;
  const PointerEvent event{m_position, m_pressPosition, {0, 0}};
  // Decided before EndPress clears m_pressed. The area must still be under the pointer and
  // interactable, and a drag rules a click out even if the pointer came back.
  const Ref<PointerArea> clicked =
      !m_dragging && m_pressed == PressTarget(m_position) ? m_pressed : nullptr;
  EndPress(event);
  if (clicked) Protect([&] { clicked->OnClicked(event); });
  // The flag is cleared before the listeners run, and m_dragTarget after them, as it is still
  // needed for the call.
  if (std::exchange(m_dragging, false)) Raise(m_dragTarget, &PointerArea::dragEnded, event);
  m_dragTarget = nullptr;
  ShowState();
}

void Pointer::EndPress(const PointerEvent& event) {
  // Also for an area that was hidden meanwhile: a held button must learn that it was let go.
  if (const auto area = std::exchange(m_pressed, nullptr)) {
    Protect([&] { area->released.Raise(event); });
  }
}

void Pointer::Wheel(float notches) {
  PointerArea* area = Bubble(PointerArea::At(m_position),
                             [](const PointerArea& above) { return above.wheeled.HasListeners(); });
  Raise(area, &PointerArea::wheeled, {m_position, m_position, {0, notches}});
  Recheck();
}

void Pointer::ShowState() {
  PointerArea* under = m_dragging ? nullptr : PressTarget(m_position);
  if (m_hovered && m_hovered != under) m_hovered->OnPointerState(false, false);
  m_hovered = under;
  // Sliding off a held button shows it as up, and sliding back shows it as down again, because
  // m_pressed stays set.
  if (under) under->OnPointerState(true, m_pressed == under);
}

Vec2 Input::Position() { return g_pointer->m_position; }
bool Input::IsDown() { return g_pointer->m_down; }
bool Input::WentDown() { return g_pointer->m_wentDown; }
bool Input::WentUp() { return g_pointer->m_wentUp; }
bool Input::BackReleased() { return g_pointer->m_backReleased; }
int Input::DragThreshold() { return g_pointer->m_dragThreshold; }
void Input::SetDragThreshold(int pixels) { g_pointer->m_dragThreshold = pixels; }

}  // namespace patience
