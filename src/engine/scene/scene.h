#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace patience {

/// The loaded scene: its roots, lookups in it, and its replacement by another.
class Scene {
 public:
  /// Adds the scene's roots to the node it is given.
  using Builder = std::function<void(Node& root)>;

  static void Register(std::string name, Builder builder);
  /// Replaces all roots that are not kept across scenes, at the start of the next frame.
  static void Load(std::string name);
  /// The same a frame later; `loaded` runs after the new scene's creation steps.
  static void LoadAsync(std::string name, Action loaded);
  /// Drops the pending load of that scene.
  static void CancelLoad(std::string_view name);
  static const std::string& Name();

  static Node& AddRoot(std::string name);
  /// The unnamed node whose children are the roots.
  static Node& Root();

  /// The first active node of that name, roots before the rest, that is not being destroyed.
  static Node* Find(std::string_view name);
  /// The first such component on an active node that is not being destroyed.
  template <class T>
  static T* FindComponent() {
    for (T* component : Root().GetAllInChildren<T>()) {
      if (component->node().IsActive() && !component->node().IsDoomed()) return component;
    }
    return nullptr;
  }

 private:
  friend class Engine;
  static void RunPendingLoad();
};

}  // namespace patience
