/*
 * Cuts triangles against one fixed rectangle and checks what CutTriangle appends to a vertex list.
 * Triangle builds its corners with a formula that is linear in position, so the same formula tells
 * what any new corner must carry. AreaOf sums the output, which shows whether a part went missing
 * or was covered twice.
 */
#include "engine/draw/cut.h"

#include <gtest/gtest.h>

namespace patience {
namespace {

const Rect kArea{10, 20, 100, 50};

/// A triangle whose uv is its position over 1000, and whose colour fades from left to right, so
/// that any corner can be checked against where it lies.
std::array<Vertex, 3> Triangle(Vec2 a, Vec2 b, Vec2 c) {
  const auto at = [](Vec2 p) {
    const float fade = p.x / 1000;
    return Vertex{p, p / 1000.f, {fade, 1 - fade, 0.5f, 1 - fade / 2}};
  };
  return {at(a), at(b), at(c)};
}

// Reads three vertices per triangle. The absolute value makes the winding irrelevant, so parts
// can't cancel each other out.
float AreaOf(const std::vector<Vertex>& triangles) {
  float area = 0;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec2 u = triangles[i + 1].position - triangles[i].position;
    const Vec2 v = triangles[i + 2].position - triangles[i].position;
    area += std::abs(u.x * v.y - u.y * v.x) / 2;
  }
  return area;
}

TEST(CutTest, KeepsWhatLiesInsideAndSpreadsUvAndColourAsBefore) {
  struct Case {
    const char* name;
    std::array<Vertex, 3> triangle;
    float expectedArea;
  };
  // The area spans x 10 to 110 and y 20 to 70. The second triangle is still 15 high at x 110, so
  // it loses 50 * 15 / 2 = 375 of its 1500.
  const Case cases[] = {
      {"inside", Triangle({20, 30}, {100, 30}, {20, 60}), 80 * 30 / 2.f},
      {"across the right side", Triangle({60, 30}, {160, 30}, {60, 60}), 50 * 30 - 50 * 15 / 2.f},
      {"over every side", Triangle({-500, -500}, {1000, 45}, {-500, 1000}), 100 * 50},
      {"beyond the top", Triangle({20, 0}, {100, 0}, {20, 19}), 0},
      {"on its edge from outside", Triangle({0, 20}, {200, 20}, {100, 10}), 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    std::vector<Vertex> out;
    CutTriangle(test.triangle, kArea, out);
    ASSERT_EQ(out.size() % 3, 0u);
    EXPECT_NEAR(AreaOf(out), test.expectedArea, 0.01f);
    for (const Vertex& v : out) {
      // There is no tolerance here: a corner made by a cut must not land outside by even a
      // rounding error.
      EXPECT_TRUE(v.position.x >= kArea.x && v.position.x <= kArea.Max().x &&
                  v.position.y >= kArea.y && v.position.y <= kArea.Max().y)
          << v.position.x << ", " << v.position.y;
      const Vertex expected = Triangle(v.position, {}, {})[0];
      EXPECT_NEAR(v.uv.x, expected.uv.x, 1e-5f);
      EXPECT_NEAR(v.uv.y, expected.uv.y, 1e-5f);
      EXPECT_NEAR(v.color.r, expected.color.r, 1e-5f);
      EXPECT_NEAR(v.color.g, expected.color.g, 1e-5f);
      EXPECT_NEAR(v.color.a, expected.color.a, 1e-5f);
    }
  }
}

TEST(CutTest, ATriangleInsideIsAddedUntouchedAfterWhatWasThere) {
  const auto triangle = Triangle({20, 30}, {100, 30}, {20, 60});
  // One vertex already in the list shows that the call appends: the triangle starts at index 1.
  std::vector<Vertex> out = {triangle[2]};
  CutTriangle(triangle, kArea, out);
  ASSERT_EQ(out.size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(out[i + 1], triangle[i]);
}

}  // namespace
}  // namespace patience
