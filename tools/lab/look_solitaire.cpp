#include "lab/look.h"

namespace patience::lab {

Piles SolitairePiles() { return {}; }  // TODO

}  // namespace patience::lab
