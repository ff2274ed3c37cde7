/*
 * Switches a toggle and, through its group, the toggles beside it.
 */
#include "engine/ui/toggle.h"

namespace patience {

void Toggle::SetGroup(ToggleGroup& group) {
  // Leaving first also keeps a toggle from standing twice in the same group.
  if (m_group) std::erase(m_group->m_toggles, this);
  m_group = group;
  group.m_toggles.emplace_back(this);
}

void Toggle::OnCreate() {
  if (look) look(m_isOn);
}

bool Toggle::Rises() const { return !m_isOn || !m_group || m_group->allowSwitchOff; }

void Toggle::OnClicked(const PointerEvent& event) {
  if (!m_isOn || !m_group || m_group->allowSwitchOff) SetIsOn(!m_isOn);
  Button::OnClicked(event);
}

void Toggle::Set(bool on, bool notify) {
  if (std::exchange(m_isOn, on) == on) return;
  if (on && m_group) {
    // Goes over a copy, since a listener may change the group's list meanwhile.
    for (const auto& other : std::vector(m_group->m_toggles)) {
      if (other && other != this) other->Set(false, notify);
    }
  }
  if (look) look(on);
  if (notify) onValueChanged.Raise(on);
}

}  // namespace patience
