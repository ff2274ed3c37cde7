#pragma once

#include "engine/scene/camera.h"
#include "framework/singleton.h"

namespace patience::Halvo {

/// What happens to a pool's container, and to an object as it is taken and given back.
class IGameObjectPoolStrategy {
 public:
  virtual void ProcessContainer(Node& container) = 0;
  virtual void OnAllocate(Node& /*object*/) {}
  virtual void OnRecycle(Node& /*object*/) {}

 protected:
  ~IGameObjectPoolStrategy() = default;
};

struct UITools {
  /// Of `root` and all below it.
  static void SetGameObjectLayer(Node& root, int layer) {
    root.layer = layer;
    for (Node* child : root.Children()) SetGameObjectLayer(*child, layer);
  }
};

/// Cached objects are inactive, because their container is.
class DefaultPoolStrategy final : public TSingleton<DefaultPoolStrategy>,
                                  public IGameObjectPoolStrategy {
 public:
  void ProcessContainer(Node& container) override { container.SetActive(false); }
};

/// Cached objects stay active, on the layer that the camera does not draw.
class UIPoolStrategy final : public TSingleton<UIPoolStrategy>, public IGameObjectPoolStrategy {
 public:
  static constexpr int kInterfaceLayer = 5;

  void ProcessContainer(Node& container) override { OnRecycle(container); }
  void OnAllocate(Node& object) override { UITools::SetGameObjectLayer(object, kInterfaceLayer); }
  void OnRecycle(Node& object) override {
    UITools::SetGameObjectLayer(object, Camera::kHiddenLayer);
  }
};

}  // namespace patience::Halvo
