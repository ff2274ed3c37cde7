/*
 * Reads the live scene and reports what a player could see or press. Buttons, texts and covers
 * come from SceneWalk, which hands over each node with its draw state; ButtonsNamed also asks
 * Pointer where a press would land, so a covered button is not reported. Scene coordinates grow
 * upwards, and Flipped turns them into the top-left pixels of the results. PlayableCardsOutOfSight
 * joins the piles with the covers to find cards that a player cannot get at.
 */
#include "lab/look.h"

#include <fmt/format.h>

#include "engine/draw/scene_walk.h"
#include "engine/scene/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/kit/theme.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "gameflow/bars/bar_layout.h"
#include "lab/rig.h"
#include "shell/screens/ui_mgr.h"

namespace patience::lab {
namespace {

using Screens = std::map<eUIClassName, Node*>;

// Without a UIMgr there are no screens, so callers may ask before the shell is up.
Screens AllScreens() { return UIMgr::current() ? UIMgr::current()->OpenScreens() : Screens{}; }

/// The screen that a node belongs to; else the name of its root, such as the host's.
std::string ScreenOf(const Node& node, const Screens& screens) {
  for (const auto& [id, root] : screens) {
    if (node.IsWithin(*root)) return std::string(NameOf(id));
  }
  // Climbs one parent at a time; a node outside the listed screens ends at its root, whose name is
  // returned.
  return node.Parent() ? ScreenOf(*node.Parent(), screens) : node.name;
}

// The node's box in screen space, cut to its clip; empty when it is scrolled or clipped out of
// view.
Rect VisiblePart(const DrawState& state) {
  return state.toScreen.Bounds(state.rect).Intersection(state.clip);
}

std::string CaptionOf(const Node& node) {
  // Takes the first label that runs and has text, so a button with only an icon gives an empty
  // caption.
  for (const Text* label : node.GetAllInChildren<Text>()) {
    if (label->IsRunning() && !label->text.empty()) return label->text;
  }
  return {};
}

/// A point of `area` at which a press goes to `button`: its middle, or else nearer an edge.
std::optional<Vec2> ReachingPoint(const Button& button, const Rect& area) {
  // For an area of 100 by 40 with its minimum at (200, 300) the points tried are (250, 320), (250,
  // 304), (250, 336) and (210, 320). The first that hits the button wins, so one that is partly
  // covered may still be found.
  for (const Vec2 share : {Vec2{0.5f, 0.5f}, {0.5f, 0.1f}, {0.5f, 0.9f}, {0.1f, 0.5f}}) {
    const Vec2 point = glm::round(area.Min() + area.Size() * share);
    if (Pointer::PressTarget(point) == &button) return Flipped(point);
  }
  return {};
}

std::vector<SeenButton> ButtonsNamed(std::optional<std::string_view> name) {
  const Screens screens = AllScreens();
  // Sorted by draw order, which gives the back-to-front result; a multimap keeps buttons of equal
  // order.
  std::multimap<DrawOrder, SeenButton> found;
  SceneWalk::Run(true, [&](Node& node, const DrawState& state) {
    // Without a name every node is looked at; with one, others are dropped before the costlier
    // press test.
    const auto* button = name && node.name != *name ? nullptr : node.Get<Button>();
    if (!button || !button->interactable || VisiblePart(state).IsEmpty()) return;
    if (const auto at = ReachingPoint(*button, VisiblePart(state))) {
      found.emplace(state.order,
                    SeenButton{ScreenOf(node, screens), node.name, CaptionOf(node), *at});
    }
  });
  std::vector<SeenButton> buttons;
  for (auto& [order, button] : found) buttons.push_back(std::move(button));
  return buttons;
}

}  // namespace

std::vector<std::string> OpenScreens() {
  std::vector<std::string> names;
  for (const auto& [id, root] : AllScreens()) {
    // The manager's list may hold screens whose root is inactive; those do not count as open.
    if (root->IsActive()) names.emplace_back(NameOf(id));
  }
  return names;
}

bool IsOpen(std::string_view screen) { return std::ranges::count(OpenScreens(), screen) > 0; }

std::vector<SeenText> VisibleTexts() {
  const Screens screens = AllScreens();
  std::vector<SeenText> texts;
  SceneWalk::Run(false, [&](Node& node, const DrawState& state) {
    const auto* label = node.Get<Text>();
    if (label && label->IsRunning() && !label->text.empty() && label->color.a > 0 &&
        Camera::Shows(node.layer) && !VisiblePart(state).IsEmpty()) {
      // The lower edge is the minimum before flipping, since the scene's y grows upwards.
      texts.push_back(
          {ScreenOf(node, screens), label->text, label, Flipped(VisiblePart(state).Min()).y});
    }
  });
  return texts;
}

std::vector<SeenButton> ReachableButtons() { return ButtonsNamed({}); }

std::optional<SeenButton> FindButton(std::string_view name, std::string_view screen) {
  auto buttons = ButtonsNamed(name);
  std::erase_if(buttons, [&](auto& button) { return !screen.empty() && button.screen != screen; });
  // The last one is the frontmost, so of several buttons with one name the topmost is returned.
  return buttons.empty() ? std::nullopt : std::optional(buttons.back());
}

Piles PilesInPlay() {
  // Spider is asked first; if neither table is in play the result is empty.
  Piles piles = SpiderPiles();
  return piles.empty() ? SolitairePiles() : piles;
}

// The tables draw on the default layer, and the layers above it up to the dialogs' hold what floats
// over their cards: the bars, the offers, the aids. Dialogs, effects and the host's drawings come
// and go over all of it. The table lies between the bars that show.
std::vector<Cover> CoversOverTable() {
  const Vec2 screen = Screen::Size();
  const float pixelsPerUnit = CanvasScaler::PixelsPerUnit();
  const Screens screens = AllScreens();
  std::vector<Cover> covers;
  // A bar counts only while one of its buttons can be reached, so a bar wholly under a dialog is
  // no cover.
  const auto shows = [](std::string_view bar) {
    return std::ranges::any_of(ReachableButtons(), [&](auto& b) { return b.screen == bar; });
  };
  if (shows("TopPanel"))
    covers.push_back({"TopPanel", {0, 0, screen.x, theme::kTopBarHeight * pixelsPerUnit}});
  if (shows("BottomPanel")) {
    const float height = kBottomBarHeight * pixelsPerUnit;
    covers.push_back({"BottomPanel", {0, screen.y - height, screen.x, height}});
  }
  SceneWalk::Run(false, [&](Node& node, const DrawState& state) {
    const SortingLayer layer = state.order.layer;
    // Both ends are excluded: the table's own layer, and the dialogs' layer with all above it.
    if (layer <= SortingLayer::Default || layer >= SortingLayer::PopupLayer ||
        !Camera::Shows(node.layer))
      return;
    const auto* label = node.Get<Text>();
    // A node with a Text is judged as a label alone, even if it has a Button too.
    const bool shown = label ? label->IsRunning() && !label->text.empty() && label->color.a > 0
                             : node.Get<Button>() && node.Get<Button>()->IsRunning();
    const Rect part = VisiblePart(state);
    if (!shown || state.unseen || part.IsEmpty()) return;
    // The top left is the minimum x with the maximum y: on a screen 1000 high, a part from y 200
    // to 240 starts at 760 from the top.
    const Vec2 topLeft = Flipped({part.Min().x, part.Max().y});
    covers.push_back({label ? ScreenOf(node, screens) + " text" : node.name,
                      Rect::Between(topLeft, topLeft + part.Size())});
  });
  return covers;
}

std::vector<std::string> PlayableCardsOutOfSight() {
  const Rect screen = Rect::Between({0, 0}, Screen::Size());
  const std::vector<Cover> covers = CoversOverTable();
  const auto coverOf = [&](const SeenCard& card) -> std::optional<std::string> {
    // An empty index means that its place is unknown, so then only the tap point is tested.
    if (!screen.Contains(card.at) || (!card.index.IsEmpty() && !screen.Contains(card.index.Min())))
      return "off screen";
    for (const Cover& cover : covers) {
      // Either fault is enough: the tap would miss, or rank and suit cannot be read. The first
      // cover found is named, and the bars come first in the list.
      if (cover.rect.Contains(card.at) || cover.rect.Overlaps(card.index)) return cover.name;
    }
    return std::nullopt;
  };
  std::vector<std::string> hidden;
  for (const auto& [name, pile] : PilesInPlay()) {
    for (const SeenCard& card : pile.cards) {
      // Cards that are not playable are skipped, as they may well lie covered.
      const auto cover = card.playable ? coverOf(card) : std::nullopt;
      if (cover) {
        hidden.push_back(fmt::format("{} {} at ({:.0f}, {:.0f}) {}", name, card.card, card.at.x,
                                     card.at.y,
                                     *cover == "off screen" ? *cover : "under " + *cover));
      }
    }
  }
  return hidden;
}

}  // namespace patience::lab
