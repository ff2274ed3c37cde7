/*
 * Keeps the registered scene builders, the current scene's name and at most one pending load. Load
 * and LoadAsync only fill the pending slot, so a later request replaces an earlier one.
 * RunPendingLoad empties the slot and swaps the scenes.
 */
#include "engine/scene/scene.h"

#include <map>
#include <optional>

#include "engine/core/console.h"
#include "engine/scene/scene_graph.h"

namespace patience {
namespace {

struct PendingLoad {
  std::string name;
  Action loaded;
  int framesToWait = 0;
};

RunStatic<std::map<std::string, Scene::Builder>> g_builders;
RunStatic<std::optional<PendingLoad>> g_pending;
RunStatic<std::string> g_name;

Node* FindBelow(const Node& parent, std::string_view name) {
  // The first pass compares names and the second descends, so a direct child wins over a deeper
  // match under an earlier sibling. An inactive child hides its whole subtree.
  for (const bool descend : {false, true}) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
      Node& child = parent.Child(i);
      if (!child.ActiveSelf()) continue;
      if (!descend && child.name == name && !child.IsDoomed()) return &child;
      if (Node* found = descend ? FindBelow(child, name) : nullptr) return found;
    }
  }
  return nullptr;
}

}  // namespace

void Scene::Register(std::string name, Builder builder) {
  (*g_builders)[std::move(name)] = std::move(builder);
}

void Scene::Load(std::string name) { *g_pending = PendingLoad{std::move(name)}; }

void Scene::LoadAsync(std::string name, Action loaded) {
  *g_pending = PendingLoad{std::move(name), std::move(loaded), 1};
}

void Scene::CancelLoad(std::string_view name) {
  if (*g_pending && (*g_pending)->name == name) g_pending->reset();
}

const std::string& Scene::Name() { return *g_name; }
Node& Scene::AddRoot(std::string name) { return Root().AddChild(std::move(name)); }
Node& Scene::Root() { return SceneGraph::Current().Root(); }
Node* Scene::Find(std::string_view name) { return FindBelow(Root(), name); }

void Scene::RunPendingLoad() {
  // The count is tested before it drops: 0 from Load passes at the first call, 1 from LoadAsync
  // returns once and passes at the second.
  if (!*g_pending || (*g_pending)->framesToWait-- > 0) return;
  // Emptied first, so that a load requested by the builder or the callback stays pending for a
  // later call.
  PendingLoad load = *std::exchange(*g_pending, std::nullopt);
  Protect([&] {
    // An unregistered name throws here, before any root is destroyed.
    const Builder& builder = g_builders->at(load.name);
    SceneGraph::Current().DestroyRoots(false);
    g_name = load.name;
    Instantiate([&](Node& root) -> Node& {
      builder(root);
      return root;
    });
    CallOnce(load.loaded);
  });
}

}  // namespace patience
