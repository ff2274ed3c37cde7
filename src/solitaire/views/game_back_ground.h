#pragma once

#include "engine/scene/node.h"

namespace patience {

class Image;

/// Shows the chosen table background behind both games.
class GameBackGround final : public Component {
 public:
  struct View {
    Ref<Image> m_RawImageBG;
  };

  explicit GameBackGround(View view) : m_view(std::move(view)) {}

 private:
  void OnCreate() override;
  void recvChangeTheme();

  View m_view;
};

Node& BuildGameBackGround(Node& canvas);

}  // namespace patience
