#pragma once

#include "engine/scene/node.h"

// Small components that fit their node to the device, once.

namespace patience {

/// Makes its node as high as the screen's bottom inset, when there is one.
class SafeArea final : public Component {
 public:
  static void FitToBottomInset(Node& node);

 private:
  void OnFirstFrame() override { FitToBottomInset(node()); }
};

/// Keeps its node clear of the screen's insets.
class FixIphoneX final : public Component {
 public:
  enum class FixType { Bottom, Top, Full, TopFill };

  explicit FixIphoneX(FixType type) : m_fixType(type) {}

 private:
  void OnFirstFrame() override;

  FixType m_fixType;
};

/// Gives its node another position on a tablet.
class FixIpad final : public Component {
 public:
  Vec2 anchoredPosition{0, 0};

 private:
  void OnFirstFrame() override;
};

/// Sizes a background after the canvas.
class ScaleBg final : public Component {
  void OnFirstFrame() override;
};

/// Has the canvas scaler of its node follow the height on a screen wider than the reference, and
/// the width on any other.
class ScaleCanvas final : public Component {
  void OnCreate() override;
};

/// Scales its node into its parent's rectangle.
class ContentMode final : public Component {
 public:
  enum class EnumContentMode { None, ScaleToFill, ScaleAspectFit, ScaleAspectFill };

  explicit ContentMode(EnumContentMode mode) : contentMode(mode) {}

  EnumContentMode contentMode;

 private:
  void OnFirstFrame() override;
};

}  // namespace patience
