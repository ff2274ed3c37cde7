/*
 * Draws two rows of the C allocator's figures on the debug overlay, read anew on each call.
 */
#include "framework/diagnostics/memory_mgr.h"

#include <malloc.h>

#include "engine/draw/painter.h"
#include "framework/log.h"

namespace patience::Halvo {

void MemoryMgr::Init() { Log::i("InitMrmoryMgr"); }

void MemoryMgr::OnOverlay(DebugOverlay& overlay) {
  constexpr float kRowHeight = 28;
  if (!m_DisplayOnGUI) return;
  const auto memory = mallinfo2();  // large blocks are mapped apart from the heap
  // Mapped blocks (`hblkhd`) count as both reserved and allocated in the first row; the second row
  // shows the heap alone.
  const std::string lines[] = {
      Format("Reserved：{0}M, TotalAllocated:{1}M", ByteToM(memory.arena + memory.hblkhd),
             ByteToM(memory.uordblks + memory.hblkhd)),
      Format("Heap：{0}M, HeadUsed:{1}M", ByteToM(memory.arena), ByteToM(memory.uordblks))};
  for (int row : {0, 1})
    overlay.Label({0, row * kRowHeight, 0, kRowHeight}, lines[row], 20, kWhite);
}

}  // namespace patience::Halvo
