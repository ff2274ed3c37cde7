#pragma once

#include <memory>
#include <vector>

#include "framework/cache_able.h"
#include "framework/singleton.h"

namespace patience::Halvo {

/// Keeps plain objects for reuse; the one given back last is taken first.
template <class T>
class ObjectPool final : public TSingleton<ObjectPool<T>>, public CountObserverAble {
 public:
  int m_MaxCount = 0;        // most objects kept; 0: no limit
  int m_MaxCreateCount = 0;  // most objects made; 0: no limit

  /// Null when the cache is empty and no more may be made.
  std::shared_ptr<T> Allocate() {
    std::shared_ptr<T> object;
    if (!m_CacheStack.empty()) {
      object = std::move(m_CacheStack.back());
      m_CacheStack.pop_back();
    } else {
      if (m_MaxCreateCount > 0 && m_CreateCount >= m_MaxCreateCount) return nullptr;
      ++m_CreateCount;
      object = std::make_shared<T>();
    }
    object->cacheFlag = false;
    return object;
  }

  /// Whether the object went into the cache. A full cache resets it and lets it go.
  bool Recycle(std::shared_ptr<T> object) {
    if (!object || object->cacheFlag) return false;
    const bool kept = m_MaxCount <= 0 || currentCount() < m_MaxCount;
    object->cacheFlag = kept;
    object->OnCacheReset();
    if (kept) m_CacheStack.push_back(std::move(object));
    return kept;
  }

  int currentCount() const override { return static_cast<int>(m_CacheStack.size()); }

 private:
  std::vector<std::shared_ptr<T>> m_CacheStack;
  int m_CreateCount = 0;
};

}  // namespace patience::Halvo
