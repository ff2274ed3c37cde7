#pragma once

#include "engine/scene/node.h"

namespace patience {

/// Marks a panel's back button; the variant for devices without a back key hides itself.
class PanelBackButton final : public Component {
 public:
  bool isIOSCloseButton = false;

 private:
  void OnFirstFrame() override {
    if (isIOSCloseButton) node().SetActive(false);
  }
};

}  // namespace patience
