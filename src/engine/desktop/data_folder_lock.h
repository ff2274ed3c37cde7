#pragma once

#include <filesystem>

namespace patience {

/// Keeps a second copy of the game out of a data folder, for as long as it lives or until its
/// process ends in any way. It creates the folder; one that cannot be created is simply not locked.
class DataFolderLock {
 public:
  static constexpr const char* kInUseMessage = "Patience is already running with this data folder.";

  explicit DataFolderLock(const std::filesystem::path& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

  /// Whether another copy has the folder. This one must then say so and exit.
  bool HeldElsewhere() const { return m_heldElsewhere; }

 private:
  int m_folder = -1;
  bool m_heldElsewhere = false;
};

}  // namespace patience
