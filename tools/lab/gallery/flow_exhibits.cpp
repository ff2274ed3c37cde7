#include "lab/gallery/exhibits.h"

namespace patience::lab {

std::vector<Exhibit> FlowExhibits() { return {}; }  // TODO

}  // namespace patience::lab
