/*
 * Builds the node tree of the game panel and hands it to a SpiderTable component. The piles come
 * first, because the stock button, its highlight and the reward box hang in the parent of the
 * first stock row and so move with the stock. The table gets references to the finished widgets
 * and drives them from then on.
 */
#include "engine/anim/animator.h"
#include "engine/ui/kit/kit.h"
#include "shell/cards/magic_wand_view.h"
#include "shell/cards/reward_box_view.h"
#include "spider/spider_table.h"

namespace patience::Spider {
namespace {

using CardDefine::kCardSize;

// Draw orders: over the resting cards, and over the flying ones too.
constexpr int kOverStock = 200;
constexpr int kOverAllCards = 5000;
constexpr float kStockRim = 5;

// Hangs a node by its left edge from just outside the stock's, and lets it grow with the cards.
void HangFromStockEdge(Node& node) {
  // With the pivot on the left edge, scaling and later width changes extend the node to the right
  // only.
  node.pivot.x = 0;
  node.anchoredPosition = {-kStockRim, 0};
  node.SetScale(CardDefine::GetCardScaleByScreenWidth());
}

Image& AddStockHighlight(Node& fan) {
  const Vec2 size = Vec2(CardTable::kStockWidth, kCardSize.y) + 2 * kStockRim;
  // Starts out clear; FlashStock gives it a colour when a hint points at the stock.
  Image& highlight =
      kit::Box(fan, place::Left(0, 0, size.x, size.y), kClear, theme::kCardCorner + kStockRim);
  HangFromStockEdge(highlight.node());
  // As first sibling it is drawn behind the stock's cards, so only the rim shows around them.
  highlight.node().SetAsFirstSibling();
  return highlight;
}

Button& AddStockButton(Node& fan) {
  Button& button = kit::BareButton(fan, place::Fill(-kStockRim), "Stock");
  HangFromStockEdge(button.node());
  // A canvas of its own lifts the button over the resting cards, which would otherwise cover it.
  button.node().Add<Canvas>(SortingLayer::Default, kOverStock);
  return button;
}

Node& AddRewardBox(Node& fan) {
  Node& box = BuildRewardBox(fan, kOverStock);
  box.SetScale(CardDefine::GetCardScaleByScreenWidth());
  return box;
}

// The fingertip is at the node's origin.
Node& AddFinger(Node& root) {
  Node& finger = root.AddChild("Finger");
  finger.Add<Canvas>(SortingLayer::Default, kOverAllCards);
  Node& hand = kit::Picture(finger, place::Center(-6, -34, 96, 96), "items/pointing_hand").node();
  hand.rotation = 20;
  // The loop ends at the height where it began, -48, so it repeats every 0.8 s without a jump.
  finger.Add<Animator>().Add("Point", Clip().Y(hand, {{0, -48}, {0.4f, -30}, {0.8f, -48}}).Loop());
  return finger;
}

}  // namespace

Node& BuildSpiderGamePanel(Node& parent) {
  Node& root = kit::Group(parent, place::Fill(), "SpiderGamePanel");
  root.Add<Canvas>(SortingLayer::Default);
  const CardTable::Piles piles = BuildPiles(root);
  Node& fan = *piles.m_goExtraRows[0]->Parent();
  // The magic wand is passed as a builder because the table creates one for each use; the other
  // widgets exist from the start.
  root.Add<SpiderTable>(
      piles, SpiderTable::View{.buttonDeal = AddStockButton(fan),
                               .m_imageHintDeal = AddStockHighlight(fan),
                               .m_goHintCardsArea = root.AddChild("HintCardsArea"),
                               .m_buttonUseMagic = kit::IconButton(
                                   root, place::Bottom(40, 200, 64, 64), "TableWand", "wand"),
                               .m_spineFinger = AddFinger(root),
                               .m_prefabMagicWand = BuildMagicWand,
                               .m_goRewardBox = AddRewardBox(fan),
                               .m_testButton = kit::IconButton(
                                   root, place::Bottom(-40, 200, 64, 64), "TestDeal", "cards")});
  return root;
}

}  // namespace patience::Spider
