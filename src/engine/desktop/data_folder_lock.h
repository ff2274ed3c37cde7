#pragma once

#include <filesystem>

namespace patience {

/// Keeps a second copy of the game out of a data folder, for as long as it lives or until its
/// process ends in any way. It creates the folder. One that cannot be created yet, as on a full
/// disk, is taken later, when the store asks whether it may write: a folder is never written by
/// a copy that does not hold it while another does.
class DataFolderLock {
 public:
  static constexpr const char* kInUseMessage = "Patience is already running with this data folder.";

  explicit DataFolderLock(const std::filesystem::path& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

  const std::filesystem::path& Folder() const { return m_path; }

  /// Whether another copy has the folder. This one must then say so and exit.
  bool HeldElsewhere() const { return m_heldElsewhere; }

  /// Takes the folder if this process does not hold it yet, and answers whether this process may
  /// write it: not while another copy holds it. A file system that cannot lock is written anyway.
  bool MayWrite();

 private:
  std::filesystem::path m_path;
  int m_folder = -1;
  bool m_held = false;
  bool m_heldElsewhere = false;
};

}  // namespace patience
