#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/run_static.h"
#include "engine/scene/scene.h"

namespace patience {

/// A component of a scene or of "Global" that everyone reaches through `T::current()`, which is
/// null while there is none. The one made last is published.
template <class T, class Base = Component>
class Published : public Base {
 public:
  static T* current() { return static_cast<T*>(s_current->Get()); }

 protected:
  template <class... Args>
  explicit Published(Args&&... args) : Base(std::forward<Args>(args)...) {
    s_current = Ref<Component>(this);
  }

 private:
  static inline RunStatic<Ref<Component>> s_current;
};

namespace Halvo {

class ISingleton {
 public:
  /// Called once on a new instance, which `S()` already answers.
  virtual void OnSingletonInit() {}

 protected:
  ~ISingleton() = default;
};

/// A plain object made on first use and kept for the run.
template <class T>
class TSingleton : public Object, public ISingleton {
 public:
  static T& S() {
    auto& instance = *m_Instance;
    if (!instance) {
      instance = std::make_unique<T>();
      static_cast<ISingleton&>(*instance).OnSingletonInit();
    }
    return *instance;
  }

 private:
  static inline RunStatic<std::unique_ptr<T>> m_Instance;
};

struct GameObjectHelper {
  /// The node at a path such as "[Tools]/Timer", below `root` or anywhere when that is null. With
  /// `build`, missing nodes are made, and with `dontDestroy` a root so made survives scene loads.
  static Node* FindGameObject(Node* root, std::string_view path, bool build, bool dontDestroy);
};

/// What all component singletons share.
class MonoSingleton : public Component, public ISingleton {
 public:
  /// Once set, no component singleton is created any more.
  static inline RunStatic<bool> isApplicationQuit;

  /// A class hides this with its own to choose its place in the tree.
  static constexpr std::string_view kAbsolutePath = "";

 protected:
  template <class T>
  static T* CreateMonoSingleton() {
    if (*isApplicationQuit) return nullptr;
    if (T* inScene = Scene::FindComponent<T>()) return inScene;
    return &CreateComponentOnGameObject<T>(T::kAbsolutePath, true);
  }

  template <class T>
  static T& CreateComponentOnGameObject(std::string_view path, bool dontDestroy) {
    return NodeFor(typeid(T), path, dontDestroy).template Add<T>();
  }

 private:
  static Node& NodeFor(const std::type_info& type, std::string_view path, bool dontDestroy);
};

/// A component made on first use, and again after it was destroyed, on a node that survives scene
/// loads; one that is already in the scene is used instead.
template <class T>
class TMonoSingleton : public MonoSingleton {
 public:
  /// Null only when the app is quitting and there is no instance.
  static T* TryS() {
    if (!*m_Instance) {
      T* created = CreateMonoSingleton<T>();
      m_Instance = Ref<Component>(created);
      if (created) static_cast<ISingleton*>(created)->OnSingletonInit();
    }
    return static_cast<T*>(m_Instance->Get());
  }
  static T& S() { return *Ref<T>(TryS()); }

  /// Destroys the singleton's node at once; the next `S()` makes a new one.
  virtual void Reset() { node().DestroyNow(); }

 private:
  static inline RunStatic<Ref<Component>> m_Instance;
};

}  // namespace Halvo
}  // namespace patience
