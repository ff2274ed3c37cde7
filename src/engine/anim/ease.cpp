/*
 * Stores only the ease-in form of each curve family and derives the out and in-out forms by
 * mirroring it, so the table must keep the order of the enum's families.
 */
#include "engine/anim/ease.h"

#include "engine/core/geometry.h"

namespace patience {
namespace {

constexpr float kOvershoot = 1.70158f;  // takes a back curve ten per cent too far

float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float BounceOut(float t) {
  constexpr float kSpan = 2.75f;
  const auto arc = [&](float middle, float floor) {
    return (t * kSpan - middle) * (t * kSpan - middle) + floor;
  };
  if (t < 1 / kSpan) return arc(0, 0);
  if (t < 2 / kSpan) return arc(1.5f, 0.75f);
  return t < 2.5f / kSpan ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

using Curve = float (*)(float);
constexpr Curve kInCurves[] = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f); },
    [](float t) { return Back(t, kOvershoot); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Evaluate(Ease ease, float t) {
  // Returns exact ends, which the formulas alone would not: the exponential one starts near 0.001.
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  // `OutCubic` is 8, so index 7 picks family 7 / 3 = 2, the cube, and form 7 % 3 = 1. At t = 0.5
  // that gives 1 - 0.125 = 0.875.
  const int index = static_cast<int>(ease) - 1;
  Curve in = kInCurves[index / 3];
  if (ease == Ease::InOutBack) in = [](float u) { return Back(u, kOvershoot * 1.525f); };
  switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace patience
