#pragma once

namespace patience::Halvo {

/// A plain object that a pool can keep for reuse.
class ICacheAble {
 public:
  /// Clears the object for its next use.
  virtual void OnCacheReset() = 0;

  bool cacheFlag = false;  // it is lying in a cache

 protected:
  ~ICacheAble() = default;
};

class CountObserverAble {
 public:
  virtual int currentCount() const = 0;

 protected:
  ~CountObserverAble() = default;
};

}  // namespace patience::Halvo
