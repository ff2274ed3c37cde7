/*
 * Measures the canvas, the parent or the safe area, and writes the result into a node's layout.
 * The components do this once as they start, so they do not follow a later change of size.
 * ScaleCanvas acts on creation, ahead of its first frame, while the others wait for theirs.
 */
#include "shell/widgets/screen_fit.h"

#include "engine/scene/scene.h"
#include "engine/services.h"
#include "engine/ui/canvas.h"
#include "services/bridge/wn_jni.h"
#include "shell/utils.h"

namespace patience {
namespace {

float TopInset() { return std::trunc(WnJni::GetSafetyArea(true).y); }

// What the canvas has left below the safe area, in whole units: a height of 2000 with the area
// ending at 1930.5 gives 69.
float BottomInset() {
  return std::trunc(Utils::GetCanvasSize().y - WnJni::GetSafetyArea(true).Max().y);
}

}  // namespace

void SafeArea::FitToBottomInset(Node& node) {
  if (WnJni::IsIphoneX()) node.sizeDelta = {node.OffsetMin().x, BottomInset()};
}

void FixIphoneX::OnFirstFrame() {
  if (!WnJni::IsIphoneX()) return;
  Node& rect = node();
  const Vec2 top(0, TopInset()), bottom(0, BottomInset());
  // Bottom and Top move the node as a whole, Full pulls both edges inwards, and TopFill pushes
  // only the top edge out, over the inset.
  switch (m_fixType) {
    case FixType::Bottom: rect.anchoredPosition += bottom; break;
    case FixType::Top: rect.anchoredPosition -= top; break;
    case FixType::Full: rect.SetOffsets(rect.OffsetMin() + bottom, rect.OffsetMax() - top); break;
    case FixType::TopFill: rect.SetOffsets(rect.OffsetMin(), rect.OffsetMax() + top); break;
  }
}

void FixIpad::OnFirstFrame() {
  if (Utils::IsIpad()) node().anchoredPosition = anchoredPosition;
}

void ScaleBg::OnFirstFrame() {
  // Without a canvas its size reads as zero, which would shrink the node to nothing.
  if (!Scene::Find("Canvas")) return;
  const Vec2 ratio = Utils::GetCanvasSize() / node().Size();
  const float smaller = std::min(ratio.x, ratio.y);
  const bool overhangs = smaller < 1 && !Approximately(smaller, 1);
  node().SetSize(overhangs ? node().Size() / smaller : node().Size() * std::max(ratio.x, ratio.y));
}

void ScaleCanvas::OnCreate() {
  auto& scaler = node().Require<CanvasScaler>();
  const Vec2 reference = scaler.referenceResolution;
  // Compares the two aspect ratios without dividing, and the answer becomes 1 or 0. Against a
  // reference of 720 x 1280, a screen of 1200 x 1600 gives 1 and one of 1080 x 1920 gives 0.
  scaler.matchWidthOrHeight = Screen::Size().x * reference.y > reference.x * Screen::Size().y;
}

void ContentMode::OnFirstFrame() {
  if (!node().Parent()) return;
  // For a node of 100 x 100 in a parent of 200 x 100 this is (2, 1): fit scales by 1, fill by 2,
  // and ScaleToFill stretches the width alone.
  const Vec2 ratio = node().Parent()->Size() / node().Size();
  switch (contentMode) {
    case EnumContentMode::None: break;
    case EnumContentMode::ScaleToFill: node().scale = ratio; break;
    case EnumContentMode::ScaleAspectFit: node().SetScale(std::min(ratio.x, ratio.y)); break;
    case EnumContentMode::ScaleAspectFill: node().SetScale(std::max(ratio.x, ratio.y)); break;
  }
}

}  // namespace patience
