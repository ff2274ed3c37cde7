/*
 * Simulates small sprites and draws them as quads. Playing throws a burst; after that each frame
 * adds what the rate calls for, moves and ages the particles and drops those past their life.
 * Emitting and having particles in flight are separate states, and playing ends only when both are
 * over.
 */
#include "engine/anim/particle_emitter.h"

#include "engine/draw/painter.h"
#include "engine/services.h"

namespace patience {
namespace {

RunStatic<std::uint64_t> g_emittersMade;

constexpr float kFadingShareOfLife = 0.4f;

Vec2 Heading(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

}  // namespace

// The running count is the seed, so successive emitters get different seeds.
ParticleEmitter::ParticleEmitter(ParticleSettings initial)
    : settings(std::move(initial)), m_random(++*g_emittersMade) {}

void ParticleEmitter::Play() {
  m_emitting = true;
  m_elapsed = m_owed = 0;
  Emit(settings.burst);
}

void ParticleEmitter::OnEnable() {
  if (settings.playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
  m_emitting = false;
  m_particles.clear();
}

void ParticleEmitter::Emit(int count) {
  const auto pick = [this](Spread spread) { return m_random.Range(spread.min, spread.max); };
  const auto& colors = settings.colors;
  for (int i = 0; i < count; ++i) {
    m_particles.push_back({
        .position = Vec2{pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})} * settings.area,
        .velocity = Heading(pick(settings.direction)) * pick(settings.speed),
        .angle = pick(settings.spin),
        .spin = pick(settings.spin),
        .size = pick(settings.size),
        .age = 0,
        .life = pick(settings.life),
        .color = colors.empty() ? kWhite : colors[m_random.Range(0, int(colors.size()))],
    });
  }
}

void ParticleEmitter::OnFrame() {
  if (!IsPlaying()) return;
  const float delta = settings.realTime ? Time::RealDelta() : Time::Delta();
  if (m_emitting) {
    // The fraction carries over: at rate 30 and a delta of 0.05, 1.5 are owed, one is emitted and
    // 0.5 stays, so the next frame emits two.
    m_owed += settings.rate * delta;
    Emit(m_owed);
    m_owed -= std::floor(m_owed);
    m_emitting = (m_elapsed += delta) < settings.duration;
  }
  for (Particle& particle : m_particles) {
    particle.velocity += (settings.gravity - particle.velocity * settings.drag) * delta;
    particle.position += particle.velocity * delta;
    particle.angle += particle.spin * delta;
    particle.age += delta;
  }
  std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.life; });
  // The check at the top makes this the frame in which playing ended, so an emitter that never
  // played keeps its node.
  if (!IsPlaying() && settings.destroyWhenDone) node().Destroy();
}

void ParticleEmitter::Paint(Painter& painter) {
  if (m_particles.empty()) return;
  const Vec2 natural = settings.sprite.Size();
  // A particle's size is its width: a 64 by 32 sprite gives (1, 0.5), so size 20 draws 20 by 10.
  const Vec2 shape(1, natural.x > 0 ? natural.y / natural.x : 1);
  const BitmapPtr bitmap = painter.Art(m_raster, settings.sprite, shape * settings.size.max);
  for (const Particle& particle : m_particles) {
    const float t = particle.age / particle.life;
    const Vec2 half = shape * particle.size * Lerp(1.f, settings.endScale, t) / 2.f;
    const Vec2 right = Heading(particle.angle) * half.x, up = Heading(particle.angle + 90) * half.y;
    const Vec2 at = particle.position;
    // Full until 0.6 of the life, then falling evenly: t = 0.8 gives 0.2 / 0.4 = 0.5.
    const float fade = Clamp01((1 - t) / kFadingShareOfLife);
    painter.Draw(bitmap, {at - right - up, at - right + up, at + right + up, at + right - up},
                 {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
                 particle.color * color * kWhite.WithAlpha(fade));
  }
}

}  // namespace patience
