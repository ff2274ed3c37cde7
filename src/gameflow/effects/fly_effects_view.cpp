/*
 * Builds two overlay effects out of kit nodes and hands each to the component that animates it.
 * The first is a heap of coins with a count label, the second a single coin. Both roots carry a
 * canvas in the effect layer. Nothing moves until the creator has filled in the component's
 * settings or called its fly method.
 */
#include "gameflow/effects/icon_fly_liner_ani.h"
#include "gameflow/effects/ornaments.h"
#include "gameflow/effects/tokens_fly_behaviour.h"

namespace patience {
namespace {

constexpr int kTokenCount = 12;
constexpr int kOrderOverGuide = 10;

}  // namespace

Node& BuildTokensFly(Node& parent) {
  Node& root = kit::Group(parent, place::Fill(), "TokensFly");
  root.Add<Canvas>(SortingLayer::Effect, kOrderOverGuide);
  Node& content = kit::Group(root, place::Sized(0, 0));

  // A sunflower spiral whose centre is the last token, so that any number of them make a heap.
  constexpr float kGoldenAngle = Radians(137.5f);
  std::vector<Ref<Image>> tokens;
  // Built from the rim inwards: ring 11 lies about 80 units out (24 * sqrt(11)), ring 0 in the
  // middle. The behaviour takes its tokens from the end of this list, so a small number fills the
  // innermost spots.
  for (int ring = kTokenCount - 1; ring >= 0; --ring) {
    const float radius = 24 * std::sqrt(float(ring)), angle = ring * kGoldenAngle;
    const Place spot = place::Center(radius * std::cos(angle), radius * std::sin(angle), 56, 56);
    tokens.push_back(kit::Picture(content, spot, "items/coin"));
  }
  Text& count = ornaments::Headline(content, place::Sized(240, 64), "");
  count.outline = theme::kGoldInk;
  root.Add<TokensFlyBehaviour>(TokensFlyBehaviour::View{
      .m_contentObj = content, .m_tokenObjs = std::move(tokens), .m_tokensNumText = count});
  return root;
}

Node& BuildFlyingIcon(Node& parent) {
  Node& icon = kit::Picture(parent, place::Sized(96, 96), "items/coin").node();
  icon.name = "FlyingIcon";
  icon.Add<Canvas>(SortingLayer::Effect, kOrderOverGuide);
  icon.Add<IconFlyLinerAni>();
  return icon;
}

}  // namespace patience
