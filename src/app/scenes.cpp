#include "app/scenes.h"

namespace patience {

void LaunchGame() {}  // TODO

}  // namespace patience
