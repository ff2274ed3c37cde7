#pragma once

#include "engine/scene/node.h"

namespace patience {

/// An invisible button over the whole screen that keeps all taps from the game.
class BlockPanel final : public Component {
 public:
  /// Runs at the next tap, once.
  Action m_clickButtonCallback;

  void SetClickCallBack(Action callback) { m_clickButtonCallback = std::move(callback); }
  void OnClickButton() { CallOnce(m_clickButtonCallback); }
};

Node& BuildBlockPanel(Node& parent);
/// The shade that `UIMgr::ShowGrayPanel` lays over the table, behind all other screens.
Node& BuildGrayPanel(Node& parent);

}  // namespace patience
