#include "lab/gallery/exhibits.h"

namespace patience::lab {

std::vector<Exhibit> SolitaireExhibits() { return {}; }  // TODO

}  // namespace patience::lab
