#pragma once

namespace patience::lab {

/// Fills the running engine's scene with one of each widget of the kit.
void ShowKitSheet();

}  // namespace patience::lab
