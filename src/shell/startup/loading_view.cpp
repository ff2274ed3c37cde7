/*
 * Builds two screens, the splash and the cover for scene changes, from the same felt and emblem.
 * Both take these from the helpers below, so that the emblem has the same place and size in each.
 */
#include "engine/anim/animator.h"
#include "engine/ui/kit/kit.h"
#include "shell/startup/loading_scene.h"
#include "shell/startup/loading_transition.h"

namespace patience {
namespace {

Image& AddFelt(Node& parent) {
  Image& felt = kit::Picture(parent, place::Fill(), "backgrounds/0");
  felt.fit = Image::Fit::Cover;
  return felt;
}

Image& AddEmblem(Node& parent) {
  return kit::Picture(parent, place::Center(0, 110, 336, 288), "items/logo");
}

}  // namespace

void BuildSplash(Node& canvas) {
  AddFelt(canvas);
  AddEmblem(canvas);
  kit::Label(
      canvas, place::Center(0, -96, 520, 88),
      {.text = "Patience", .size = 64, .color = theme::kPaper, .bold = true, .shadow = true});

  // The four suits rise one after another.
  Node& suits = kit::Row(canvas, place::Center(0, -196, 240, 48));
  Clip wave;
  float start = 0;
  for (const char* suit : {"spade", "heart", "club", "diamond"}) {
    Node& icon =
        kit::Picture(suits, place::Sized(32, 32), fmt::format("particles/{}", suit), theme::kGold)
            .node();
    // Each suit goes up 14 units and back within half a second, 0.14 s after the one before. The
    // last starts at 0.42 s and is down again at 0.92 s.
    wave.Y(icon, {{start, 0}, {start + 0.25f, 14}, {start + 0.5f, 0}});
    start += 0.14f;
  }
  suits.Add<Animator>().Add("Wave", wave.Loop());
}

Node& BuildLoadingTransition(Node& parent) {
  constexpr int kAboveAllScreens = 1000;
  Node& root = parent.AddChild();
  root.Add<Canvas>(SortingLayer::SystemLayer, kAboveAllScreens);
  root.Add<CanvasScaler>();
  Node& content = kit::Group(root);
  // On the content, not the root, so that it comes and goes with the cover.
  content.Add<PointerArea>();
  Image& background = AddFelt(content);
  Image& logo = AddEmblem(content);
  Node& inset = kit::Box(content, place::AlongBottom(0), kBlack).node();
  // With the pivot at its lower edge, the strip grows upwards when FitToBottomInset sets its
  // height.
  inset.pivot.y = 0;
  // The component sits on the root because ShowLoading switches the content off.
  root.Add<LoadingTransition>(LoadingTransition::View{
      .m_loadingContent = content,
      .m_safeArea = inset,
      .m_rawImageBg = background,
      .m_rawImageLogo = logo,
  });
  return root;
}

}  // namespace patience
