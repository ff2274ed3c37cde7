/*
 * Opens the data folder itself and takes a non-blocking flock on it, at construction and again at
 * each MayWrite until it is held; closing the descriptor gives it up.
 */
#include "engine/desktop/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace patience {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) : m_path(folder) { MayWrite(); }

DataFolderLock::~DataFolderLock() {
  if (m_folder >= 0) close(m_folder);
}

bool DataFolderLock::MayWrite() {
  if (m_folder < 0) {
    std::error_code ignored;
    std::filesystem::create_directories(m_path, ignored);
    // Locking the folder itself works on a full or read-only disk too.
    m_folder = open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  if (m_folder >= 0 && !m_held) {
    m_held = flock(m_folder, LOCK_EX | LOCK_NB) == 0;
    // Only EWOULDBLOCK means another holder; any other failure leaves writing allowed.
    m_heldElsewhere = !m_held && errno == EWOULDBLOCK;
  }
  return !m_heldElsewhere;
}

}  // namespace patience
