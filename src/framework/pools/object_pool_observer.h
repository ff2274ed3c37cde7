#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/cache_able.h"

namespace patience::Halvo {

/// Lists how many objects some pools hold, for a look in the debugger.
class ObjectPoolObserver final : public Component {
 public:
  std::vector<std::string> m_PoolTypeArray;
  std::vector<int> m_PoolCount;

  /// `obj` is a singleton, which outlives this component.
  void AddObserverObject(std::string name, const CountObserverAble& obj) {
    m_PoolTypeArray.push_back(std::move(name));
    m_ObserverObjectList.push_back(&obj);
    m_PoolCount.push_back(obj.currentCount());
  }

  void UpdateState() {
    for (size_t i = 0; i < m_PoolCount.size(); ++i) {
      m_PoolCount[i] = m_ObserverObjectList[i]->currentCount();
    }
  }

 private:
  std::vector<const CountObserverAble*> m_ObserverObjectList;
};

}  // namespace patience::Halvo
