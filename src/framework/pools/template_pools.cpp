/*
 * Runs a pool of one template and an indexed set of pools on the same helpers, which keep inactive
 * spares in a list.
 */
#include "framework/pools/template_pools.h"

namespace patience {
namespace {

using Spares = std::vector<Ref<Node>>;

void Put(Spares& spares, Node& object) {
  object.SetActive(false);
  spares.emplace_back(object);
}

void Fill(Spares& spares, const Prefab& prefab, int count) {
  while (std::ssize(spares) < count) Put(spares, Instantiate(prefab));
}

Node& Take(Spares& spares, const Prefab& prefab) {
  // Spares destroyed elsewhere equal null and must go first, so that Fill counts live ones and the
  // last entry is one of them.
  std::erase(spares, nullptr);
  Fill(spares, prefab, 1);
  Node& object = *spares.back();
  spares.pop_back();
  return object;
}

void Dry(Spares& spares) {
  for (const auto& object : std::exchange(spares, {})) {
    if (object) object->Destroy();
  }
}

}  // namespace

void ObjectPool::OnFirstFrame() { Fill(pool, prefab, capacity); }
// The object comes out inactive, whereas ObjectPools::GetObject activates it.
Node& ObjectPool::GetObject() { return Take(pool, prefab); }
void ObjectPool::PutObject(Node& obj) { Put(pool, obj); }
void ObjectPool::DryPool() { Dry(pool); }

void ObjectPools::OnCreate() {
  // The three lists run in parallel: pool i takes its template and its capacity from index i.
  for (size_t i = 0; i < pools.size(); ++i) Fill(pools[i], prefabs[i], capacities.at(i));
}

Node& ObjectPools::GetObject(int index) {
  Node& object = Take(pools.at(index), prefabs[index]);
  object.SetActive(true);
  return object;
}

void ObjectPools::PutObject(Node& obj, int index) { Put(pools.at(index), obj); }
void ObjectPools::DryPools() { std::ranges::for_each(pools, Dry); }

}  // namespace patience
