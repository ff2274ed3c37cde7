/*
 * Makes a fresh folder when constructed and deletes it when destroyed, so the files in it live
 * only as long as the object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace patience {

/// An empty folder of one's own, removed with all that is in it.
class TempFolder {
 public:
  TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "patience-XXXXXX";
    // mkdtemp fills in the X's within the string itself, so the path is known only afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
    m_path = name;
  }
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }

  const std::filesystem::path& Path() const { return m_path; }

  std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
    const auto file = m_path / name;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes as this statement ends, so its buffer is written out before the
    // path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

 private:
  std::filesystem::path m_path;
};

}  // namespace patience
