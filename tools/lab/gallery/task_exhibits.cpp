#include "lab/gallery/exhibits.h"

namespace patience::lab {

std::vector<Exhibit> TaskExhibits() { return {}; }  // TODO

}  // namespace patience::lab
