#pragma once

#include "engine/draw/scene_walk.h"

namespace patience {

/// Colours the graphic on its node with a vertical gradient, in place of its own colour.
class ShadeColor final : public Component {
 public:
  Color _topColor = kWhite;
  Color _buttomColor = kWhite;
  float _colorScale = 0;  // shifts the gradient towards the top colour

 private:
  void Modify(DrawState& state) const override {
    state.gradient = DrawState::Gradient{_buttomColor, _topColor, _colorScale};
  }
};

}  // namespace patience
