#pragma once

#include "engine/io/native_port.h"
#include "host/desktop.h"
#include "host/host_options.h"

namespace patience {

// TODO: answer every native method.
class DesktopHost final : public NativePort {
 public:
  DesktopHost(const HostOptions& options, Desktop&) : m_options(options) {}

  NativeValue Call(std::string_view className, std::string_view method,
                   const std::vector<NativeValue>& args) override;
  std::vector<NativeMessage> Poll() override { return {}; }

 private:
  HostOptions m_options;
};

}  // namespace patience
