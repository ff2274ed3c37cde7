#include "data/data_manager.h"

namespace patience {

void DataManager::ReadDailyTaskJsonData() {
  // TODO: read "DailyTask" with ReadResourceTable.
}

// TODO: the records behind these three.
bool DataManager::AddDailyTaskProgress(ConstData::eDailyTaskType, int) { return false; }
void DataManager::ProcessDailyTask(float, DailyTaskFinishedCallback finishedCallback) {
  CallOnce(finishedCallback);
}
int DataManager::GetFinishedDailyTaskCount() const { return 0; }

}  // namespace patience
