#include "lab/gallery/exhibits.h"

namespace patience::lab {

std::vector<Exhibit> DailyExhibits() { return {}; }  // TODO

}  // namespace patience::lab
