#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace patience {

/// Keeps inactive copies of a template, as roots of the scene. They are handed out inactive.
class ObjectPool final : public Component {
 public:
  ObjectPool(Prefab copied, int count) : capacity(count), prefab(std::move(copied)) {}

  bool HasObject() const { return !pool.empty(); }
  Node& GetObject();
  void PutObject(Node& obj);
  void DryPool();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override { DryPool(); }

  int capacity;
  Prefab prefab;
  std::vector<Ref<Node>> pool;
};

/// The same for several templates, by index. These are handed out active.
class ObjectPools final : public Component {
 public:
  ObjectPools(std::vector<Prefab> copied, std::vector<int> counts)
      : capacities(std::move(counts)), prefabs(std::move(copied)), pools(prefabs.size()) {}

  bool HasObject(int index) const { return !pools.at(index).empty(); }
  Node& GetObject(int index);
  void PutObject(Node& obj, int index);
  void DryPools();

 private:
  void OnCreate() override;
  void OnDestroy() override { DryPools(); }

  std::vector<int> capacities;
  std::vector<Prefab> prefabs;
  std::vector<std::vector<Ref<Node>>> pools;
};

}  // namespace patience
