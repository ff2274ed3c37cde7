#pragma once

#include "engine/core/run_static.h"
#include "engine/ui/toggle.h"

namespace patience {

/// A toggle that, when disabled, takes the listeners off all such toggles of its group, so that a
/// closing screen hears no last changes.
class UIFixedToggle final : public Toggle {
 public:
  static void AddToggle(UIFixedToggle& toggle) { s_currentToggles->emplace_back(toggle); }

  static void RemoveToggle(const UIFixedToggle& toggle) {
    std::erase_if(*s_currentToggles, [&](const Ref<UIFixedToggle>& listed) {
      if (listed && listed->Group() != toggle.Group()) return false;
      if (listed) listed->onValueChanged.Clear();
      return true;
    });
  }

 private:
  void OnFirstFrame() override { AddToggle(*this); }

  void OnDisable() override {
    RemoveToggle(*this);
    Toggle::OnDisable();
  }

  static inline RunStatic<std::vector<Ref<UIFixedToggle>>> s_currentToggles;
};

}  // namespace patience
