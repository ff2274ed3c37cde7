#include "lab/gallery/exhibits.h"

namespace patience::lab {

std::vector<Exhibit> ShellExhibits() { return {}; }  // TODO

}  // namespace patience::lab
