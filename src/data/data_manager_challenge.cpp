#include "data/data_manager.h"

namespace patience {

void DataManager::CalcMedal(const std::string& /*year*/, const std::string& /*month*/) {
  // TODO: recount the month's crowns.
}

// TODO: the records behind these three.
bool DataManager::HaveDailyChallengeRecord(const std::string&, const std::string&,
                                           const std::string&) const {
  return true;
}
void DataManager::AddDailyChallengeProgress() {}
std::string DataManager::GetNextDailyChallengeDay(bool) const { return {}; }

}  // namespace patience
