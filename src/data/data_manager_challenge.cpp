#include "data/data_manager.h"

namespace patience {

void DataManager::CalcMedal(const std::string& /*year*/, const std::string& /*month*/) {
  // TODO: recount the month's crowns.
}

}  // namespace patience
