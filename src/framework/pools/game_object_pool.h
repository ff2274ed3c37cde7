#pragma once

#include <string>
#include <vector>

#include "framework/pools/pool_strategy.h"

namespace patience::Halvo {

/// Lets a pooled object clear itself when it is given back.
class PoolObjectComponent : public Component {
 public:
  virtual void OnReset2Cache() {}
};

/// Keeps copies of one template under a container, for reuse. The one given back last is taken
/// first; it stays under the container until the caller moves it.
class GameObjectPool {
 public:
  /// A `maxCount` of 0 or less keeps every object; a null strategy is the default one.
  void InitPool(const std::string& poolName, Node& parent, Prefab prefab, int maxCount,
                int initCount, IGameObjectPoolStrategy* strategy);
  /// Null without a template.
  Node* Allocate();
  /// A full pool destroys the object.
  void Recycle(Node* object);
  void RemoveAllObject(bool destroySelf, bool destroyPrefab);
  Node* CreateNewGameObject();

 private:
  std::string m_PoolName;
  Ref<Node> m_Root;
  Prefab m_Prefab;
  int m_MaxCount = 10;
  IGameObjectPoolStrategy* m_Strategy = nullptr;  // a singleton
  std::vector<Ref<Node>> m_CacheStack;
};

}  // namespace patience::Halvo
