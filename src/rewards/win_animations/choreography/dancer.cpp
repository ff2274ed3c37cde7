/*
 * Splits a troupe into groups, gives each dancer its own random numbers, and turns a closed shape
 * into a curve that is walked at even speed.
 */
#include "rewards/win_animations/choreography/dancer.h"

#include "engine/io/random_source.h"

namespace patience::choreography {

// Salts must stay below 64: salt 64 of dancer 0 would share its seed with salt 0 of dancer 1.
float Dancer::Whim(int salt) const { return RandomSource(index * 64 + salt).Range(-1.f, 1.f); }

Seat InGroupsOf(int size, int index) { return {index / size, index % size, size}; }

Seat InGroups(std::initializer_list<int> sizes, int index) {
  Seat seat{0, index, 1};
  for (const int size : sizes) {
    seat.count = size;
    if (seat.index < size) break;
    seat.index -= size;
    ++seat.group;
  }
  return seat;
}

Seat InTriangle(int index) {
  int row = 0;
  while (index > row) index -= ++row;
  return {row, index, row + 1};
}

Outline::Outline(int pointCount, Vec2 (*pointAt)(float share)) {
  for (int i = 0; i <= pointCount; ++i) {
    const Vec2 point = pointAt(static_cast<float>(i % pointCount) / pointCount);
    m_distance.push_back(i == 0 ? 0 : m_distance.back() + glm::distance(m_points.back(), point));
    m_points.push_back(point);
  }
}

Vec2 Outline::operator()(float share) const {
  const float distance = glm::fract(share) * m_distance.back();
  // The search leaves out the last point, so a distance rounded up to the full length still falls
  // in the last segment.
  const auto next =
      std::upper_bound(m_distance.begin(), m_distance.end() - 1, distance) - m_distance.begin();
  return Lerp(m_points[next - 1], m_points[next],
              (distance - m_distance[next - 1]) / (m_distance[next] - m_distance[next - 1]));
}

}  // namespace patience::choreography
