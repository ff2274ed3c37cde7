/*
 * Hands out copies of a template from a stack and takes them back, making a new copy when the
 * stack has no live one. InitPool must come first, as it sets the template, container and strategy
 * that the other methods work with.
 */
#include "framework/pools/game_object_pool.h"

#include "framework/log.h"

namespace patience::Halvo {

void GameObjectPool::InitPool(const std::string& poolName, Node& parent, Prefab prefab,
                              int maxCount, int initCount, IGameObjectPoolStrategy* strategy) {
  if (m_Prefab) return Log::e("Already Init GameObjectPool.");
  if (!prefab) return;
  m_Strategy = strategy ? strategy : &DefaultPoolStrategy::S();
  m_PoolName = poolName;
  m_Root = parent.AddChild(poolName);
  m_Strategy->ProcessContainer(*m_Root);
  m_Prefab = std::move(prefab);
  m_MaxCount = maxCount;
  // A positive limit also caps the first fill: 10 copies with a limit of 4 make 4.
  if (maxCount > 0) initCount = std::min(initCount, maxCount);
  for (int i = 0; i < initCount; ++i) Recycle(CreateNewGameObject());
}

Node* GameObjectPool::CreateNewGameObject() {
  if (!m_Prefab || !m_Root) {
    Log::e("GameObjectPool Not Init With Prefab.");
    return nullptr;
  }
  Node& object = Instantiate(m_Prefab, *m_Root);
  object.name = m_PoolName;
  return &object;
}

Node* GameObjectPool::Allocate() {
  Node* object = nullptr;
  // Entries whose object is gone read as null and are dropped until a live one turns up, which is
  // popped as well.
  for (; !object && !m_CacheStack.empty(); m_CacheStack.pop_back()) {
    object = m_CacheStack.back().Get();
  }
  if (!object) object = CreateNewGameObject();
  if (object) m_Strategy->OnAllocate(*object);
  return object;
}

void GameObjectPool::Recycle(Node* object) {
  if (!object) return;
  const bool kept = m_Root && (m_MaxCount <= 0 || std::ssize(m_CacheStack) < m_MaxCount);
  if (kept) {
    object->SetParent(m_Root.Get(), true);
    m_Strategy->OnRecycle(*object);
    m_CacheStack.emplace_back(object);
  }
  // The reset reaches rejected objects too, so it must come before they are destroyed.
  if (auto* pooled = object->Get<PoolObjectComponent>()) pooled->OnReset2Cache();
  if (!kept) object->Destroy();
}

void GameObjectPool::RemoveAllObject(bool destroySelf, bool destroyPrefab) {
  if (destroyPrefab) m_Prefab = nullptr;
  // With m_Root cleared, a later Recycle destroys its object instead of caching it.
  if (destroySelf && m_Root) std::exchange(m_Root, nullptr)->Destroy();
  for (const auto& object : std::exchange(m_CacheStack, {})) {
    if (object) object->Destroy();
  }
}

}  // namespace patience::Halvo
