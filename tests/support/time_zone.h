#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace patience {

/// Sets the device's time zone for as long as it lives.
class TimeZone {
 public:
  static constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

  explicit TimeZone(const char* rule) {
    if (const char* old = std::getenv("TZ")) m_old = old;
    setenv("TZ", rule, 1);
    tzset();
  }
  ~TimeZone() {
    m_old ? setenv("TZ", m_old->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> m_old;
};

}  // namespace patience
