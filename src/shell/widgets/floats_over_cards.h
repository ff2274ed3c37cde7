#pragma once

#include <optional>
#include <vector>

#include "engine/core/run_static.h"
#include "engine/scene/component.h"

namespace patience {

/// Marks a control or label that floats over a table's columns, such as an offer beside the bottom
/// bar or the deal's description. While it shows, a column in its lane ends above it, so that the
/// cards that can be played stay in sight and within reach, and it stays within reach too.
class FloatsOverCards final : public Component {
 public:
  /// The highest top, in screen pixels from the bottom, of those that show over any part of the
  /// lane between two screen x; none where none does.
  static std::optional<float> TopOver(float left, float right);

 private:
  void OnCreate() override { s_all->emplace_back(*this); }
  void OnDestroy() override;

  static inline RunStatic<std::vector<Ref<FloatsOverCards>>> s_all;
};

}  // namespace patience
