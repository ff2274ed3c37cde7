#pragma once

#include "engine/scene/node.h"

namespace patience {

class Button;
class Image;
class Text;

/// Announces the level that the player has just reached, with its trophy beside the last one.
/// However it ends, it sends `ProcessAddExpOver`.
class LevelUpDialog final : public Component {
 public:
  struct View {
    Ref<Text> m_textLevels;
    Ref<Image> m_imageLastTrophy;
    Ref<Image> m_imageCurrentTrophy;
    Ref<Button> m_buttonDone;
  };

  explicit LevelUpDialog(View view) : m_view(std::move(view)) {}

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void onClickDone();

  View m_view;
};

Node& BuildLevelUpDialog(Node& parent);

}  // namespace patience
