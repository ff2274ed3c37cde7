#pragma once

#include "engine/scene/node.h"

namespace patience {

/// The last screen of a won game. Its end leads back to the main menu.
class ResultDialog final : public Component {};

Node& BuildResultDialog(Node& parent);

}  // namespace patience
