#include "lab/gallery/exhibits.h"

namespace patience::lab {

std::vector<Exhibit> StartExhibits() { return {}; }  // TODO

}  // namespace patience::lab
