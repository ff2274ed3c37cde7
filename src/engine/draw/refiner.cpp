/*
 * Rasterises pictures into bitmaps of a given size, and does so off the calling thread for
 * refinements that are queued. Adding one stores a weak pointer, starts the threads the first time
 * and wakes one of them. A thread takes the front of the queue under the lock, draws without it,
 * and sets `done` as its last write to the refinement. The release order there lets a reader who
 * loads `done` with acquire order see the finished pixels.
 */
#include "engine/draw/refiner.h"

#include <algorithm>

namespace patience {
namespace {

// Enough that a screen whose pictures all grow at once is sharp within a few frames, and few
// enough to leave the cores to the frame itself.
constexpr int kThreads = 2;

void MakeGrey(Bitmap& bitmap) {
  for (std::uint32_t& p : bitmap.pixels) {
    // The weights add up to 256, so the shift by 8 brings the sum back to 0 to 255: white gives
    // 255 * 256 >> 8 = 255.
    const std::uint32_t luma = ((p >> 16 & 255) * 77 + (p >> 8 & 255) * 150 + (p & 255) * 29) >> 8;
    p = (p & 0xFF000000) | luma * 0x010101;
  }
}

/// Copies `bitmap` into the middle of `framed`, which is a pixel larger on each side.
void Frame(const Bitmap& bitmap, Bitmap& framed) {
  for (int y = 0; y < bitmap.height; ++y) {
    // The target skips one row and one column: for a bitmap 3 wide the frame is 5 wide, and row 0
    // starts at index 6.
    std::copy_n(&bitmap.pixels[y * bitmap.width], bitmap.width,
                &framed.pixels[(y + 1) * framed.width + 1]);
  }
}

}  // namespace

Bitmap WithFrame(const Bitmap& bitmap) {
  Bitmap framed(bitmap.width + 2, bitmap.height + 2);
  Frame(bitmap, framed);
  return framed;
}

Bitmap WithoutFrame(const Bitmap& framed) {
  Bitmap bitmap(framed.width - 2, framed.height - 2);
  for (int y = 0; y < bitmap.height; ++y) {
    std::copy_n(&framed.pixels[(y + 1) * framed.width + 1], bitmap.width,
                &bitmap.pixels[y * bitmap.width]);
  }
  return bitmap;
}

void ArtOrder::Fill(Rasteriser& raster) const {
  Bitmap& target = *bitmap;
  const int frame = framed ? 2 : 0;
  Bitmap drawn = raster.DrawSvg(svg, target.width - frame, target.height - frame);
  if (grey) MakeGrey(drawn);
  if (framed) {
    Frame(drawn, target);
  } else {
    target.pixels = std::move(drawn.pixels);
  }
}

Refiner::~Refiner() {
  {
    const std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_wake.notify_all();
  for (std::thread& thread : m_threads) thread.join();
}

void Refiner::Add(Rasteriser& raster, const std::shared_ptr<Refinement>& work) {
  {
    const std::lock_guard lock(m_mutex);
    m_raster = &raster;
    m_queue.push_back(work);
    if (m_threads.empty()) {
      for (int i = 0; i < kThreads; ++i) m_threads.emplace_back([this] { Work(); });
    }
  }
  m_wake.notify_one();
}

void Refiner::Work() {
  std::unique_lock lock(m_mutex);
  for (;;) {
    m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
    if (m_stopping) return;
    const std::shared_ptr<Refinement> work = m_queue.front().lock();
    m_queue.pop_front();
    if (!work) continue;
    Rasteriser& raster = *m_raster;
    lock.unlock();
    try {
      work->art.Fill(raster);
    } catch (...) {
      // An exception that left the thread function would end the process, so a failure becomes a
      // null bitmap, and `done` is set all the same.
      work->art.bitmap = nullptr;
    }
    work->done.store(true, std::memory_order_release);
    lock.lock();
  }
}

}  // namespace patience
