#pragma once

namespace patience {

// After `Linear`, each curve comes as in, out and in-out, in that order.
enum class Ease {
  // clang-format off
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  // clang-format on
};

/// The progress at time `t` from 0 to 1. Back and elastic curves leave that range.
float Evaluate(Ease ease, float t);

}  // namespace patience
