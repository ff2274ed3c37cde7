/*
 * Throws std::logic_error for a Ref dereferenced without a live object.
 */
#include "engine/core/object.h"

#include <stdexcept>

namespace patience {

void ThrowDeadReference() { throw std::logic_error("use of an object that is missing or gone"); }

}  // namespace patience
