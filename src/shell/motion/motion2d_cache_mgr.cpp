/*
 * Recycles sprites as a stack: Push parks one disabled and far off, still under its old parent,
 * and Pop wakes the latest one or makes a new one.
 */
#include "shell/motion/motion2d_cache_mgr.h"

#include <ranges>

namespace patience {

Motion2dCacheMgr& Motion2dCacheMgr::Instance() {
  if (!*sInstance) sInstance = std::make_unique<Motion2dCacheMgr>();
  return **sInstance;
}

void Motion2dCacheMgr::Purge() {
  // Moved out first, so the static pointer is already empty while Clean destroys the spares.
  if (const auto instance = std::move(*sInstance)) instance->Clean();
}

Motion2d& Motion2dCacheMgr::Create(Node& parent) const {
  return Instantiate(mPrefab, parent).Add<Motion2d>();
}

// A reference to a destroyed sprite equals an empty one. Without this, Prepare would count it and
// Pop would dereference it.
void Motion2dCacheMgr::ForgetDead() { std::erase(mCaches, Ref<Motion2d>()); }

void Motion2dCacheMgr::Prepare(int count, Node& parent) {
  ForgetDead();
  while (std::ssize(mCaches) < count) Push(Create(parent));
}

void Motion2dCacheMgr::Push(Motion2d& motion) {
  motion.SetEnabled(false);
  motion.node().SetLocalPosition(mInviblePos);
  mCaches.push_back(motion);
}

Motion2d& Motion2dCacheMgr::Pop(Node& parent) {
  ForgetDead();
  if (mCaches.empty()) return Create(parent);
  Motion2d& motion = *mCaches.back();
  mCaches.pop_back();
  motion.Reset();
  motion.node().SetParent(&parent, false);
  return motion;
}

void Motion2dCacheMgr::Clean() {
  ForgetDead();
  for (const auto& motion : mCaches | std::views::reverse) motion->node().Destroy();
  mCaches.clear();
}

}  // namespace patience
