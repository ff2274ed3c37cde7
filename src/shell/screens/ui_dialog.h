#pragma once

#include <string>

#include "engine/core/run_static.h"
#include "engine/scene/node.h"

namespace patience {

/// The root component of a dialog. It is counted from its first frame until it is destroyed.
/// A subclass that overrides one of its steps calls the base's first.
class UIDialog : public Component {
 public:
  using OnDialogDismiss = std::function<void(UIDialog& dialog, const std::string& button)>;

  OnDialogDismiss delegateDismiss;

  /// The number of dialogs on screen.
  static int GetPops() { return *sPops; }

  /// Moves the dialog under `canvas`, or under the interface root when that is null.
  void Show(Node* canvas);
  void Dismiss(const std::string& button);

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  static inline RunStatic<int> sPops;

  bool m_counted = false;
};

}  // namespace patience
