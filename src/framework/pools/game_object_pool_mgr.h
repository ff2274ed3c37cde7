#pragma once

#include <map>
#include <memory>

#include "framework/pools/game_object_pool.h"

namespace patience::Halvo {

/// Pools by name, with one parent and one strategy.
class GameObjectPoolGroup {
 public:
  GameObjectPoolGroup(Node& parent, IGameObjectPoolStrategy* strategy)
      : m_Parent(parent), m_Strategy(strategy) {}

  void AddPool(const std::string& poolName, Prefab prefab, int maxCount, int initCount);
  void RemovePool(const std::string& poolName, bool destroyPrefab);
  void RemoveAllPool(bool destroyPrefab);
  Node* Allocate(const std::string& poolName);
  void Recycle(const std::string& poolName, Node* object);

 private:
  Ref<Node> m_Parent;
  IGameObjectPoolStrategy* m_Strategy;
  std::map<std::string, GameObjectPool> m_PoolMap;
};

/// Makes pools and groups, whose containers survive scene loads, and holds a default group.
class GameObjectPoolMgr final : public TMonoSingleton<GameObjectPoolMgr> {
 public:
  static constexpr std::string_view kAbsolutePath = "[Tools]/PoolMgr";

  void OnSingletonInit() override { m_Group = CreatePoolGroup(nullptr); }

  std::unique_ptr<GameObjectPoolGroup> CreatePoolGroup(IGameObjectPoolStrategy* strategy);
  /// The caller removes its objects with `RemoveAllObject` when done.
  std::unique_ptr<GameObjectPool> CreatePool(const std::string& poolName, Prefab prefab,
                                             int maxCount, int initCount,
                                             IGameObjectPoolStrategy* strategy);

  // Of the default group.
  void AddPool(const std::string& poolName, Prefab prefab, int maxCount, int initCount) {
    m_Group->AddPool(poolName, std::move(prefab), maxCount, initCount);
  }
  void RemovePool(const std::string& poolName, bool destroyPrefab) {
    m_Group->RemovePool(poolName, destroyPrefab);
  }
  void RemoveAllPool(bool destroyPrefab) { m_Group->RemoveAllPool(destroyPrefab); }
  Node* Allocate(const std::string& poolName) { return m_Group->Allocate(poolName); }
  void Recycle(const std::string& poolName, Node* object) { m_Group->Recycle(poolName, object); }
  /// To the pool of the object's name.
  void Recycle(Node& object) { Recycle(object.name, &object); }

 private:
  std::unique_ptr<GameObjectPoolGroup> m_Group;
};

}  // namespace patience::Halvo
