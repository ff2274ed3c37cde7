#pragma once

#include "engine/core/run_static.h"
#include "engine/scene/node.h"

namespace patience {

class Button;
class Image;
class Text;

/// The overlay before and behind a full-screen ad. Once its lock has run out, game time stands
/// still and a tap closes it, so a host that never shows the ad traps nobody.
class ADBreakPanel final : public Component {
 public:
  struct View {
    Ref<Button> m_button;
    Ref<Image> m_imageMask;
    Ref<Image> m_imageLoading;
    Ref<Text> m_textLoading;
  };

  explicit ADBreakPanel(View view) : m_view(std::move(view)) {}

  static void Show(float lockDuration);
  static void Hide();

 private:
  void OnFirstFrame() override;
  void Unlock();

  static inline RunStatic<float> oldTimeScale{1};

  float m_lockDuration = 0;
  int m_nTimer = -1;
  View m_view;
};

Node& BuildADBreakPanel(Node& parent);

}  // namespace patience
