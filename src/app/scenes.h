#pragma once

namespace patience {

/// Registers the two scenes, "loading" and "game", and loads the first.
void LaunchGame();

}  // namespace patience
