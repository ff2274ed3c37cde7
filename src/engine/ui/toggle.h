#pragma once

#include <vector>

#include "engine/ui/button.h"

namespace patience {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
 public:
  /// Whether a tap on the toggle that is on turns it off.
  bool allowSwitchOff = false;

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> m_toggles;
};

/// A button that is on or off.
class Toggle : public Button {
 public:
  /// Raised on every change, by tap or by `SetIsOn`; in a group, first for the one going off.
  Event<bool> onValueChanged;
  /// Draws the state; set by the template, apart from the listeners, which others may clear.
  std::function<void(bool on)> look;

  bool IsOn() const { return m_isOn; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* Group() const { return m_group.Get(); }
  void SetGroup(ToggleGroup& group);

 protected:
  /// One that is on in a group, which keeps it on, stays within its bar.
  bool Rises() const override;
  void OnCreate() override;
  void OnClicked(const PointerEvent& event) override;

 private:
  void Set(bool on, bool notify);

  bool m_isOn = false;
  Ref<ToggleGroup> m_group;
};

}  // namespace patience
