#pragma once

#include "engine/scene/component.h"

namespace patience {

/// A component without behaviour, for a tester to mark a node with.
class TestCompression final : public Component {};

}  // namespace patience
