/*
 * Finds pools by name and passes each request on to the one found. A name must be added before
 * objects are taken or given back under it. The manager's two factories put the containers under
 * its own node.
 */
#include "framework/pools/game_object_pool_mgr.h"

#include "framework/log.h"

namespace patience::Halvo {

void GameObjectPoolGroup::AddPool(const std::string& poolName, Prefab prefab, int maxCount,
                                  int initCount) {
  const auto [entry, added] = m_PoolMap.try_emplace(poolName);
  // The first pool keeps its template and limit, and the new ones are ignored.
  if (!added) return Log::w("Already Init GameObjectPool:" + poolName);
  entry->second.InitPool(poolName, *m_Parent, std::move(prefab), maxCount, initCount, m_Strategy);
}

void GameObjectPoolGroup::RemovePool(const std::string& poolName, bool destroyPrefab) {
  // Taking the entry out of the map frees the name for another AddPool; an unknown name does
  // nothing.
  if (auto entry = m_PoolMap.extract(poolName)) entry.mapped().RemoveAllObject(true, destroyPrefab);
}

void GameObjectPoolGroup::RemoveAllPool(bool destroyPrefab) {
  // GameObjectPool has no destructor that removes its objects, so this must happen before the map
  // is cleared.
  for (auto& [name, pool] : m_PoolMap) pool.RemoveAllObject(true, destroyPrefab);
  m_PoolMap.clear();
}

Node* GameObjectPoolGroup::Allocate(const std::string& poolName) {
  const auto entry = m_PoolMap.find(poolName);
  if (entry != m_PoolMap.end()) return entry->second.Allocate();
  Log::e("Allocate Not Find Pool:" + poolName);
  return nullptr;
}

void GameObjectPoolGroup::Recycle(const std::string& poolName, Node* object) {
  const auto entry = m_PoolMap.find(poolName);
  // The object is left as it was, neither reset nor destroyed.
  if (entry == m_PoolMap.end()) return Log::e("Recycle Not Find Pool:" + poolName);
  entry->second.Recycle(object);
}

std::unique_ptr<GameObjectPoolGroup> GameObjectPoolMgr::CreatePoolGroup(
    IGameObjectPoolStrategy* strategy) {
  return std::make_unique<GameObjectPoolGroup>(node(), strategy);
}

std::unique_ptr<GameObjectPool> GameObjectPoolMgr::CreatePool(const std::string& poolName,
                                                              Prefab prefab, int maxCount,
                                                              int initCount,
                                                              IGameObjectPoolStrategy* strategy) {
  auto pool = std::make_unique<GameObjectPool>();
  pool->InitPool(poolName, node(), std::move(prefab), maxCount, initCount, strategy);
  return pool;
}

}  // namespace patience::Halvo
