#pragma once

#include "engine/scene/node.h"

namespace patience {

class Image;

/// Shows the chosen table background behind both games.
class GameBackGround final : public Component {
 public:
  explicit GameBackGround(Image& image);

 private:
  void OnCreate() override;
  void recvChangeTheme();

  Ref<Image> m_RawImageBG;
};

Node& BuildGameBackGround(Node& canvas);

}  // namespace patience
