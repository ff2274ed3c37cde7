#pragma once

#include "engine/core/event.h"
#include "shell/screens/ui_dialog.h"

namespace patience {

/// A dialog that can keep the bottom banner away while it is shown, and that announces its start
/// and its end. A subclass that overrides one of its steps calls this class's too.
class VoDialog : public UIDialog {
 public:
  enum class Message { Start, OnDestroy };
  using OnVoDialogMessage = Event<VoDialog&, Message>;

  static inline RunStatic<OnVoDialogMessage> eventMessage;

  /// Set by the template.
  bool hideAD = false;

  void ForceHideAD();

 protected:
  void OnEnable() override { _HideAD(); }
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void _HideAD() const;
};

}  // namespace patience
