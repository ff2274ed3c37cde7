#pragma once

#include <cstddef>

#include "framework/singleton.h"

namespace patience::Halvo {

/// Shows the process's memory figures on the screen.
class MemoryMgr final : public TMonoSingleton<MemoryMgr> {
 public:
  static constexpr std::string_view kAbsolutePath = "[App]/MemoryMgr";

  bool m_DisplayOnGUI = true;
  int m_MaxMemoryUse = 170;  // megabytes
  int m_MaxHeapMemoryUse = 50;

  static void Init();
  static float ByteToM(std::size_t byteCount) { return byteCount / 1048576.f; }

 private:
  void OnOverlay(DebugOverlay& overlay) override;
};

}  // namespace patience::Halvo
