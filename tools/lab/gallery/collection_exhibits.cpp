#include "lab/gallery/exhibits.h"

namespace patience::lab {

std::vector<Exhibit> CollectionExhibits() { return {}; }  // TODO

}  // namespace patience::lab
