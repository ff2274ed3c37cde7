#pragma once

#include <string>
#include <vector>

namespace patience {

/// What reaches outside the game's window. Each call returns at once; false means that it failed.
class DesktopShell {
 public:
  virtual ~DesktopShell() = default;
  virtual bool CopyToClipboard(const std::string& text) = 0;
  /// Hands the address to the player's browser or mail program. The caller has checked its scheme.
  virtual bool OpenAddress(const std::string& address) = 0;
  virtual bool Notify(const std::string& title, const std::string& body) = 0;
};

/// Touches nothing and remembers what was asked, for the lab and the tests.
class RecordingShell final : public DesktopShell {
 public:
  bool CopyToClipboard(const std::string& text) override { return Record("copy " + text); }
  bool OpenAddress(const std::string& address) override { return Record("open " + address); }
  bool Notify(const std::string& title, const std::string& body) override {
    return Record("notify " + title + ": " + body);
  }

  std::vector<std::string> requests;

 private:
  bool Record(std::string request) {
    requests.push_back(std::move(request));
    return true;
  }
};

}  // namespace patience
