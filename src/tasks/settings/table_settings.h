#pragma once

#include "engine/scene/component.h"
#include "tasks/settings/setting_controls.h"

namespace patience {

/// Works the rows that every settings screen has: sound, hand, card size and animation speed. Each
/// change is stored at once and announced on the bus.
class TableSettings final : public Component {
 public:
  struct View {
    ToggleList m_togglesAnimationSpeed;  // slow, normal, fast
    ToggleList m_togglesCardSize;        // normal, large
    Ref<Button> m_buttonHand;            // on for the right hand
    Ref<Button> m_buttonSound;
  };

  explicit TableSettings(View view) : m_view(std::move(view)) {}

 private:
  void OnFirstFrame() override;

  void RefreshSound();
  void RefreshHand();
  void RefreshCardSize();
  void RefreshAnimationSpeed();
  void recvTriggerSound() { RefreshSound(); }

  void onClickSound();
  void onClickHand();
  void OnClickCardSize(int index);
  void OnClickAnimationSpeed(int index);

  View m_view;
};

}  // namespace patience
