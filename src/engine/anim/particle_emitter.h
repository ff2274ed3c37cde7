#pragma once

#include <vector>

#include "engine/draw/graphic.h"
#include "engine/io/random_source.h"

namespace patience {

/// Each particle draws its own figure from between the two.
struct Spread {
  float min = 0, max = 0;
};

/// Lengths are in the units of the emitter's node; the defaults suit a canvas.
struct ParticleSettings {
  Sprite sprite;
  int burst = 16;      // particles at the start
  float rate = 0;      // and so many a second after that
  float duration = 0;  // for so long; INFINITY for ever
  Spread life{0.5f, 0.9f};
  Spread speed{80, 220};
  Spread direction{0, 360};  // degrees; 90 is up
  Spread size{12, 24};
  Spread spin{-180, 180};
  Vec2 area{0, 0};  // particles start anywhere in a box of this size
  Vec2 gravity{0, 0};
  float drag = 0;  // share of the speed lost each second
  float endScale = 0.5f;
  std::vector<Color> colors;  // one of these each; none: white
  bool playOnEnable = true;
  bool destroyWhenDone = false;  // the node
  bool realTime = false;
};

/// Throws out small sprites that fly, turn and fade. They move with the emitter's node and are
/// drawn in its place in the draw order; a `Canvas` on the node changes that.
class ParticleEmitter final : public Graphic {
 public:
  explicit ParticleEmitter(ParticleSettings initial);

  ParticleSettings settings;

  /// Starts over; particles in flight carry on.
  void Play();
  void Stop() { m_emitting = false; }
  bool IsPlaying() const { return m_emitting || !m_particles.empty(); }

 private:
  struct Particle {
    Vec2 position, velocity;
    float angle, spin, size, age, life;
    Color color;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void Paint(Painter& painter) override;
  void Emit(int count);

  std::vector<Particle> m_particles;
  RandomSource m_random;  // its own: decoration must not shift the game's draws
  RasterSlot m_raster;
  bool m_emitting = false;
  float m_elapsed = 0;
  float m_owed = 0;
};

}  // namespace patience
