#pragma once

#include "engine/scene/node.h"

namespace patience {

/// The template of the Solitaire table with its `GameManager`, hidden until a game starts. What it
/// needs of the interface it adds to `canvas`.
Node& BuildSolitaireTable(Node& parent, Node& canvas);

}  // namespace patience
