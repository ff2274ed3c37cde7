#pragma once

#include "shell/screens/ui_mgr.h"

namespace patience {

/// Opens a prompt's dialog with `onClose` as its `closeCallback`. When the dialog cannot be opened
/// the prompt ends at once, so that the prompts after it are not held up, and the answer is null.
template <class Dialog>
Dialog* OpenPrompt(eUIClassName id, Action onClose) {
  Dialog* dialog = UIMgr::current()->OpenUIDialog<Dialog>(id);
  if (dialog) {
    dialog->closeCallback = std::move(onClose);
  } else {
    onClose();
  }
  return dialog;
}

}  // namespace patience
