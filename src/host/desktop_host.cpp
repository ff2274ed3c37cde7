#include "host/desktop_host.h"

namespace patience {

NativeValue DesktopHost::Call(std::string_view, std::string_view method,
                              const std::vector<NativeValue>& args) {
  if (!method.starts_with("getGameFunctionSetting")) return {};
  if (m_options.flow == "classic" && args.at(0) == NativeValue("08_ABVersionOriginal")) {
    return R"({"1.2.4.0":1})";
  }
  return args.at(1);
}

}  // namespace patience
