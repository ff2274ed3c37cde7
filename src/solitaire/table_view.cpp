/*
 * Builds the node tree of the Solitaire table and hands its parts to `GameManager`. Anchors for
 * the stock, waste, foundations and columns come first, then the container for cards and the parts
 * that live on the canvas. Each step stores its nodes in one `View`, which is moved into the
 * manager at the end, so whatever the manager is to know must be in the view before that. Cards,
 * wand and finger are passed as builder functions and made later.
 */
#include "solitaire/table_view.h"

#include "engine/anim/animator.h"
#include "engine/anim/particle_emitter.h"
#include "engine/scene/box_collider.h"
#include "engine/ui/kit/kit.h"
#include "shell/actions/rotate.h"
#include "shell/actions/scale_action.h"
#include "shell/cards/magic_wand_view.h"
#include "shell/cards/reward_box_view.h"
#include "solitaire/game_manager.h"
#include "solitaire/views/card_art.h"

namespace patience {
namespace {

using namespace table_layout;
using card_art::AddSprite;

constexpr int kFoundationSounds = 13;
constexpr int kPlaceOrder = -1;
// Above every card that lies still, and below those in flight.
constexpr int kAboveCardsOrder = (Card::DRAG_ORDER - 1) * Card::ZORDERS_UNIT;

// What an empty place shows of what belongs there. Rank marks sit left in their pictures.
struct Engraving {
  std::string_view sprite;
  float x = 0;
};
constexpr Engraving kTurnBack{"icons/replay"};
constexpr Engraving kAce{"faces/1/rank_large_1", 4};
constexpr Engraving kKing{"faces/1/rank_large_13", 4};
constexpr float kEngravingWidth = 38;

// The scale applies to all children, so offsets and sizes below an anchor are in card units, while
// the anchor's own position is in table units.
Node& AddAnchor(Node& table, std::string name, Vec2 position) {
  Node& anchor = table.AddChild(std::move(name));
  anchor.anchoredPosition = position;
  anchor.SetScale(kCardScale);
  return anchor;
}

// Marks an anchor as a place for cards; answers its frame.
Node& MarkPlace(Node& anchor, const Engraving& engraving, bool tappable) {
  // The collider is added in either case and only switched off where the empty place should not
  // react. Of the places built here, only the stock starts with it on.
  anchor.Add<BoxCollider>(kWholeCard.size, kWholeCard.offset).SetEnabled(tappable);
  Node& frame = card_art::AddFrame(anchor);
  AddSprite(frame, "Slot", Sprite("table/stack")).sortingOrder = kPlaceOrder;
  auto& mark = AddSprite(frame, "Engraving", Sprite(engraving.sprite), {engraving.x, 0});
  // Fits the picture to a fixed width and keeps its proportions: one of 76 by 100 becomes 38 by
  // 50.
  mark.size = mark.sprite.Size() * (kEngravingWidth / mark.sprite.Size().x);
  mark.color = kWhite.WithAlpha(0.35f);
  mark.sortingOrder = kPlaceOrder;
  return frame;
}

void AddStock(Node& table, GameManager::View& view) {
  view.pileGO = AddAnchor(table, "Stock", {StockX(false), kTopRowY});
  Node& frame = MarkPlace(*view.pileGO, kTurnBack, true);
  // The halo and the reward box belong to the stock's place but must show over the cards lying on
  // it, hence the raised order.
  card_art::AddHalo(frame, 0.2f).sortingOrder = kAboveCardsOrder;
  view.m_goRewardBox = BuildRewardBox(frame, kAboveCardsOrder);
  view.m_goRewardBox->SetActive(false);
}

Node& AddFoundation(Node& table, int index) {
  Node& anchor = AddAnchor(table, "Foundation", {FoundationX(index, false), kTopRowY});
  Node& effect = anchor.AddChild("Arrival");  // the table looks for it in the first child
  // Moves the sparks to the middle of the card's art, which is not the middle of the hit area.
  effect.anchoredPosition.y = kArtY;
  effect.Add<Canvas>(SortingLayer::Default, kAboveCardsOrder);
  effect.Add<ParticleEmitter>(ParticleSettings{.sprite = Sprite("particles/spark"),
                                               .burst = 14,
                                               .life = {0.45f, 0.75f},
                                               .speed = {1.8f, 3.6f},
                                               .size = {0.16f, 0.3f},
                                               .area = {0.5f, 0.7f},
                                               .gravity = {0, -2},
                                               .drag = 3.5f,
                                               .colors = {theme::kGold, Color::Hex(0xFFE9A8)},
                                               .playOnEnable = false});
  // Comes after the effect is added, since a child added earlier would take the first position,
  // where the effect is looked for.
  MarkPlace(anchor, kAce, false);
  return anchor;
}

// The container and its corners turn and pulse in `WinAniMgr`'s figures.
Node& AddCardsContainer(Node& table) {
  Node& container = table.AddChild("Cards");
  // `GameManager::ClearGuideRes` requires both this component and the `ScaleAction` below on the
  // cards' container, so neither can be dropped without changing it.
  container.Add<Rotate>();
  auto& pulse = container.Add<ScaleAction>();
  pulse.scaleTime = 0.5f;
  pulse.scaleTo = 0.8f;
  const std::pair<const char*, Vec2> corners[] = {{"topLeft", {-1, 1}},
                                                  {"topRight", {1, 1}},
                                                  {"bottomRight", {1, -1}},
                                                  {"bottomLeft", {-1, -1}}};
  // The corners sit at 1.05 units from the centre on each axis, so `topLeft` is at (-1.05, 1.05).
  // Each gets its own `Rotate` and can turn apart from the container.
  for (const auto& [name, position] : corners) {
    Node& corner = container.AddChild(name);
    corner.anchoredPosition = position * 1.05f;
    corner.Add<Rotate>();
  }
  return container;
}

// Its fingertip lies up and to the left of its root, where the table's offsets expect it.
Node& BuildFinger(Node& canvas) {
  Node& root = kit::Group(canvas, place::Sized(0, 0), "GuideFinger");
  root.Add<Canvas>(SortingLayer::Hud, 1);
  // `GameManager::ShowFinger` finds this node by its name and mirrors it at the right edge of the
  // screen. Hand and ripple are both inside it, so they flip together around the fingertip.
  Node& tip = kit::Group(root, place::Center(-50, 58, 0, 0), "Fingertip");
  Node& ripple = kit::Outline(tip, place::Sized(72, 72), theme::kGold, 36, 5).node();
  Node& hand = kit::Group(tip, place::Sized(0, 0));
  kit::Picture(hand, place::Center(14, -43, 96, 96), "items/pointing_hand").node().name = "Hand";
  hand.rotation = 12;
  // One tap takes 1.1 seconds. The hand drops and shrinks until 0.35, rests until 0.55 and then
  // returns to its starting values, so the loop has no jump. The ripple spreads from the moment
  // the hand lands and has faded out at 1.
  root.Add<Animator>().Add("Tap",
                           Clip()
                               .Y(hand, {{0, -14}, {0.35f, 0}, {0.55f, 0}, {1.1f, -14}})
                               .Scale(hand, {{0, 1}, {0.35f, 0.88f}, {0.55f, 0.88f}, {1.1f, 1}})
                               .Scale(ripple, {{0.35f, 0.2f}, {1, 1.2f, Ease::OutQuad}})
                               .Opacity(ripple, {{0.3f, 0}, {0.4f, 1}, {1, 0}})
                               .Loop());
  // The ripple's first opacity key is at 0.3 seconds, so it is hidden by hand until then.
  ripple.opacity = 0;
  kit::EaseIn(root);
  return root;
}

void AddCanvasParts(Node& canvas, GameManager::View& view) {
  view.canvasGO = canvas;
  view.m_goMenuBg = kit::BareButton(canvas, place::Fill(), "MenuBackground");
  view.m_goMenuBg->feedback = 0;
  // The dimming box fills the button, so the whole darkened area belongs to the one control. Its
  // canvas order of -2 keeps it below the finger, which has 1 in the same layer.
  kit::Box(view.m_goMenuBg->node(), place::Fill(), theme::kDim);
  view.m_goMenuBg->node().Add<Canvas>(SortingLayer::Hud, -2);
  view.m_goMenuBg->node().SetActive(false);

  view.m_imageSafeArea = kit::Box(canvas, place::AlongTop(0), theme::kBar).node();
  // With the pivot on the top edge, any height given to the strip later extends it downwards from
  // the top of the canvas.
  view.m_imageSafeArea->pivot.y = 1;
}

}  // namespace

// The places are those for the right hand, which the tutorial uses as they are.
Node& BuildSolitaireTable(Node& parent, Node& canvas) {
  Node& root = parent.AddChild("GameManager");
  Node& table = root.AddChild("SolitaireTable");
  // Only the table is hidden. The manager sits on the root above it, which stays active, and
  // `ShowTutorial` shows the table through `m_goHideInMenu`.
  table.SetActive(false);

  GameManager::View view{.m_goHideInMenu = table,
                         .cardPrefab = BuildCard,
                         .magicWandPrefab = BuildMagicWand,
                         .fingerPrefab = BuildFinger};
  AddStock(table, view);
  for (int i = 0; i < kWasteSlots; ++i) {
    // Waste slots are bare anchors with neither frame nor collider, so an empty waste shows
    // nothing. Three slots give the fan its positions.
    view.transTransforms[i] = AddAnchor(table, "Waste", {WasteX(i, false), kTopRowY});
  }
  for (int i = 0; i < GameManager::TOTAL_SUITS; ++i)
    view.destTransforms[i] = AddFoundation(table, i);
  for (int i = 0; i < GameManager::TABLE_COLS; ++i) {
    view.tableTransforms[i] = AddAnchor(table, "Column", {ColumnX(i), kColumnsY});
    MarkPlace(*view.tableTransforms[i], kKing, false);
  }
  view.cardsContainer = AddCardsContainer(table);
  for (int i = 1; i <= kFoundationSounds; ++i) {
    // Names run from `foundation_1` to `foundation_13`, while the list counts from 0: entry 0
    // holds `foundation_1`.
    view.m_soundGotoDest.push_back({fmt::format("foundation_{}", i)});
  }
  AddCanvasParts(canvas, view);

  root.Add<GameManager>(std::move(view));
  return root;
}

}  // namespace patience
