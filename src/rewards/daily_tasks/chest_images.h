#pragma once

#include "engine/scene/node.h"
#include "engine/ui/kit/place.h"

namespace patience {

class Image;

/// The three pictures of a daily task's chest, one above the other.
struct ChestImages {
  Ref<Node> root;
  Ref<Image> m_imageBox;
  Ref<Image> m_imageBoxClose;  // the lid
  Ref<Image> m_imageBoxOpen;

  /// For a template; the chest is closed.
  static ChestImages Build(Node& parent, const Place& place);

  /// From 1: the later chests of a day are the richer ones.
  void SetLevel(int chestLevel) const;
  void SetOpen(bool open) const;
};

}  // namespace patience
