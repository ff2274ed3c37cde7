#pragma once

#include <memory>
#include <vector>

#include "shell/motion/motion2d.h"

namespace patience {

/// Keeps spare falling sprites, all made from one template, out of sight.
class Motion2dCacheMgr {
 public:
  static Motion2dCacheMgr& Instance();
  /// Cleans the instance, if there is one, and forgets it.
  static void Purge();

  void SetPrefab(Prefab prefab) { mPrefab = std::move(prefab); }
  /// Fills the cache up to `count`.
  void Prepare(int count, Node& parent);
  void Push(Motion2d& motion);
  /// A spare one moved under `parent`, or a new one.
  Motion2d& Pop(Node& parent);
  /// Destroys the spare ones.
  void Clean();

 private:
  static constexpr Vec2 mInviblePos{-1000, -1000};
  static inline RunStatic<std::unique_ptr<Motion2dCacheMgr>> sInstance;

  Motion2d& Create(Node& parent) const;
  /// Spares die with the node that they lie under.
  void ForgetDead();

  Prefab mPrefab;
  std::vector<Ref<Motion2d>> mCaches;
};

}  // namespace patience
