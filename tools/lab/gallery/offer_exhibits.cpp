#include "lab/gallery/exhibits.h"

namespace patience::lab {

std::vector<Exhibit> OfferExhibits() { return {}; }  // TODO

}  // namespace patience::lab
