#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace patience {

class Image;
struct PointerEvent;

/// A value between two limits, shown by how far an image is filled. Without a handle it is a
/// progress bar; with one the player drags it.
class Slider final : public Component {
 public:
  explicit Slider(Image& fill, Node* handle = nullptr);

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  /// Raised on every change, by the player or by `SetValue`.
  Event<float> onValueChanged;

  float Value() const { return m_value; }
  void SetValue(float value);
  Image& FillImage() const;

 private:
  void OnCreate() override;
  void OnLayout() override;
  void FollowPointer(const PointerEvent& event);

  Ref<Image> m_fill;
  Ref<Node> m_handle;
  float m_value = 0;
};

}  // namespace patience
