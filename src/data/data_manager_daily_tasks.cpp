#include "data/data_manager.h"

namespace patience {

void DataManager::ReadDailyTaskJsonData() {
  // TODO: read "DailyTask" with ReadResourceTable.
}

}  // namespace patience
