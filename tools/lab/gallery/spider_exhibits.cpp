#include "lab/gallery/exhibits.h"

namespace patience::lab {

std::vector<Exhibit> SpiderExhibits() { return {}; }  // TODO

}  // namespace patience::lab
