#pragma once

#include "engine/ui/scroll_view.h"

namespace patience::Halvo {

/// Keeps a scroll view from being pulled past its ends.
class ScrollRectProtect final : public Component {
 public:
  Ref<ScrollView> m_Rect;  // unset: the one on this node

 private:
  void OnCreate() override {
    if (!m_Rect) m_Rect = node().Get<ScrollView>();
  }

  void OnFrame() override {
    if (!m_Rect) return;
    const Vec2 position = m_Rect->NormalizedPosition(), inside = glm::clamp(position, 0.f, 1.f);
    if (inside != position) m_Rect->SetNormalizedPosition(inside);
  }
};

}  // namespace patience::Halvo
