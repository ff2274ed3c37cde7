#include "engine/desktop/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace patience {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  // Locking the folder itself works on a full or read-only disk too.
  m_folder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  m_heldElsewhere =
      m_folder >= 0 && flock(m_folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

DataFolderLock::~DataFolderLock() {
  if (m_folder >= 0) close(m_folder);
}

}  // namespace patience
