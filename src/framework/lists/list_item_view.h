#pragma once

#include "engine/scene/node.h"

namespace patience::Halvo {

/// Sits on a list's item template and tells the list how large an item is.
class IUListItemView : public Component {
 public:
  Node& rectTransform() const { return node(); }
  virtual Vec2 GetItemSize(int /*index*/) const { return rectTransform().Size(); }

 protected:
  IUListItemView() = default;
};

/// Every item is as large as the template.
class UListItemView final : public IUListItemView {};

}  // namespace patience::Halvo
