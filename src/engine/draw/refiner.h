#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/draw/rasteriser.h"

namespace patience {

/// A bitmap to be filled with a picture at the bitmap's size.
struct ArtOrder {
  std::shared_ptr<Bitmap> bitmap;
  std::string svg;
  bool grey = false;
  bool framed = false;  // with a transparent pixel on each side

  void Fill(Rasteriser& raster) const;
};

/// The picture of a bitmap with a transparent pixel added on each side, and taken off again.
Bitmap WithFrame(const Bitmap& bitmap);
Bitmap WithoutFrame(const Bitmap& framed);

/// A picture drawn anew at another size while the frames go on with the pixels that its graphic
/// has. Its bitmap may be read once `done` is set; it is null if it could not be drawn.
struct Refinement {
  ArtOrder art;
  std::string key;  // in the painter's cache
  long source = 0;  // what it shows, as the slot tells it
  Vec2 size{0, 0};  // the size asked for, in device pixels
  std::atomic<bool> done = false;
};

/// Fills refinements on threads of its own, oldest first. One that nobody holds any more by its
/// turn is skipped.
class Refiner {
 public:
  Refiner() = default;
  Refiner(const Refiner&) = delete;
  Refiner& operator=(const Refiner&) = delete;
  /// Waits for the refinements being drawn; the rest are dropped.
  ~Refiner();

  void Add(Rasteriser& raster, const std::shared_ptr<Refinement>& work);

 private:
  void Work();

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<std::weak_ptr<Refinement>> m_queue;
  std::vector<std::thread> m_threads;
  Rasteriser* m_raster = nullptr;
  bool m_stopping = false;
};

}  // namespace patience
