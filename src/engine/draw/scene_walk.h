#pragma once

#include <optional>

#include "engine/draw/draw_list.h"
#include "engine/scene/node.h"

namespace patience {

/// How one node appears, as its ancestors and its own components have it.
struct DrawState {
  Affine toScreen;          // from the node's space to screen pixels
  Vec2 magnification;       // screen pixels to the unit, leaving out turns and press effects
  Rect rect;                // the node's rectangle in its own space
  Rect clip;                // screen pixels
  Color tint = kWhite;      //
  DrawOrder order;          //
  bool forPointer = false;  // the walk is for hit-testing, so mere effects stay out of it
  bool unseen = false;      // wholly transparent: its graphics only foresee what they will draw
  /// Colours from the bottom to the top of what this node alone draws, in place of its own: at a
  /// corner `shift` plus how far up that drawing it lies, from 0 to 1.
  struct Gradient {
    Color bottom, top;
    float shift = 0;
  };
  std::optional<Gradient> gradient;
};

/// Visits the active nodes in tree order, each with its `DrawState`. A wholly transparent node is
/// visited `unseen`, as one about to fade or show in, but what lies below it is not; the walk for
/// the pointer visits it as any other.
class SceneWalk {
 public:
  /// `visit(node, state)`.
  template <class Visit>
  static void Run(bool forPointer, Visit visit) {
    const DrawState top = Top(forPointer);
    Below(TopNode(), top, visit);
  }

 private:
  static DrawState Top(bool forPointer);
  static Node& TopNode();
  static DrawState Enter(const Node& node, const DrawState& parent);

  template <class Visit>
  static void Below(const Node& parent, const DrawState& parentState, Visit& visit) {
    for (const auto& child : parent.m_children) {
      if (!child->m_activeSelf) continue;
      DrawState state = Enter(*child, parentState);
      state.unseen = state.tint.a <= 0 && !state.forPointer;
      visit(*child, state);
      if (!state.unseen) Below(*child, state, visit);
    }
  }
};

}  // namespace patience
