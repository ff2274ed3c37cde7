#include "lab/gallery/label_room.h"

#include <fmt/format.h>

#include <map>
#include <tuple>

#include "engine/draw/scene_walk.h"
#include "engine/scene/camera.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace patience::lab {
namespace {

// Rounding of the lettering's measure to whole pixels.
constexpr float kTolerance = 0.5f;

/// Canvas units of screen pixels.
float InUnits(float pixels) { return pixels / CanvasScaler::PixelsPerUnit(); }

struct SeenLabel {
  const Text* text;
  Rect letters;  // screen pixels
};

/// The button or tab that a label belongs to, if any.
const Button* ControlOf(const Node& node) {
  for (const Node* at = &node; at; at = at->Parent()) {
    if (const auto* button = at->Get<Button>()) return button;
  }
  return nullptr;
}

bool Shows(const Node& node) {
  const auto* image = node.Get<Image>();
  return image && image->Enabled() && image->color.a > 0;
}

/// The smallest shape that the control draws around the label: its own face, or that of one of its
/// children, such as a button's face or a tab's thumb. None for a control of icon and words alone.
std::optional<Rect> EdgeOf(const Button& control, const Rect& letters,
                           const std::map<const Node*, Rect>& rects) {
  std::optional<Rect> edge;
  const auto consider = [&](const Node& node) {
    const auto found = rects.find(&node);
    if (!Shows(node) || found == rects.end() || !found->second.Contains(letters.Center())) return;
    if (!edge || found->second.width * found->second.height < edge->width * edge->height) {
      edge = found->second;
    }
  };
  consider(control.node());
  for (const Node* child : control.node().Children()) consider(*child);
  return edge;
}

/// The smaller of the room at the left and at the right of `letters` within `edge`.
float RoomWithin(const Rect& letters, const Rect& edge) {
  return std::min(letters.x - edge.x, edge.Max().x - letters.Max().x);
}

Rect Swollen(const Rect& letters, const Rect& around, float scale) {
  const Vec2 center = around.Center();
  return Rect::Between(center + (letters.Min() - center) * scale,
                       center + (letters.Max() - center) * scale);
}

}  // namespace

std::vector<std::string> LabelRoomFaults() {
  std::map<const Node*, Rect> rects;
  std::vector<SeenLabel> labels;
  SceneWalk::Run(false, [&](Node& node, const DrawState& state) {
    if (state.unseen) return;
    const Rect bounds = state.toScreen.Bounds(state.rect);
    rects[&node] = bounds;
    const auto* label = node.Get<Text>();
    if (label && label->IsRunning() && !label->text.empty() && label->color.a > 0 &&
        Camera::Shows(node.layer) && !bounds.Intersection(state.clip).IsEmpty()) {
      labels.push_back({label, state.toScreen.Bounds(label->Lettering(state.rect))});
    }
  });

  std::vector<std::string> faults;
  const Rect window = Rect::Between({0, 0}, Screen::Size());
  using GroupKey = std::tuple<const Node*, float, FontWeight>;
  std::map<GroupKey, std::vector<const Text*>> groups;
  for (const auto& [text, letters] : labels) {
    const Button* control = ControlOf(text->node());
    if (control) {
      groups[{control->node().Parent(), text->fontSize, text->weight}].push_back(text);
      if (const auto edge = EdgeOf(*control, letters, rects)) {
        const float room = InUnits(RoomWithin(letters, *edge));
        if (room < kLabelMargin - kTolerance) {
          faults.push_back(fmt::format("label near the edge of its pill or tile ({:.0f} units): {}",
                                       room, text->text));
        }
      }
    }
    const float scale = control ? control->HoverScale() : 1;
    const Rect reach = control ? Swollen(letters, rects.at(&control->node()), scale) : letters;
    const float room = InUnits(RoomWithin(reach, window));
    if (room < kLabelMargin - kTolerance) {
      faults.push_back(fmt::format("label near the window's edge ({:.0f} units{}): {}", room,
                                   scale > 1 ? ", hovered" : "", text->text));
    }
  }

  for (const auto& [key, members] : groups) {
    float largest = 0;
    for (const Text* text : members) largest = std::max(largest, text->DrawnSize());
    for (const Text* text : members) {
      if (text->DrawnSize() < largest - kTolerance) {
        faults.push_back(
            fmt::format("label shrinks apart from its neighbours ({:.0f} of {:.0f}): {}",
                        text->DrawnSize(), largest, text->text));
      }
    }
  }
  return faults;
}

}  // namespace patience::lab
