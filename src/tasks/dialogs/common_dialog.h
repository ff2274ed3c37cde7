#pragma once

#include "services/ads/vo_dialog.h"

namespace patience {

// TODO: the message dialog.
class CommonDialog final : public VoDialog {
 public:
  void SetData(const std::string&, Action, int, bool, bool) {}
};

}  // namespace patience
