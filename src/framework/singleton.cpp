/*
 * Walks or builds a slash-separated path of scene nodes, and finds or makes the node that carries
 * a component singleton.
 */
#include "framework/singleton.h"

#include "engine/core/console.h"
#include "engine/io/strings.h"

namespace patience::Halvo {

Node* GameObjectHelper::FindGameObject(Node* root, std::string_view path, bool build,
                                       bool dontDestroy) {
  if (path.empty()) return nullptr;
  Node* current = root;
  for (const std::string& name : Split(path, '/')) {
    // With a null root the first name is looked up in the scene, and later ones below the node
    // before.
    Node* next = current ? current->FindChild(name) : Scene::Find(name);
    if (!next && !build) return nullptr;
    if (!next) {
      next = current ? &current->AddChild(name) : &Scene::AddRoot(name);
      if (!current && dontDestroy) next->KeepAcrossScenes();
    }
    current = next;
  }
  return current;
}

Node& MonoSingleton::NodeFor(const std::type_info& type, std::string_view path, bool dontDestroy) {
  // An empty path gives null even with `build`, so a class that keeps the default `kAbsolutePath`
  // gets a root of its own.
  if (Node* node = GameObjectHelper::FindGameObject(nullptr, path, true, dontDestroy)) return *node;
  Node& node = Scene::AddRoot("Singleton of " + Split(Demangle(type.name()), ':').back());
  if (dontDestroy) node.KeepAcrossScenes();
  return node;
}

}  // namespace patience::Halvo
