#include "lab/look.h"

namespace patience::lab {

Piles SpiderPiles() { return {}; }  // TODO

}  // namespace patience::lab
