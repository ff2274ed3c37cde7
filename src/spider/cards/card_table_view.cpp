/*
 * Builds the empty places of a table under one root and answers references to them; no card is
 * made here. One card scale is read at the start and passed to each helper, so outlines, row steps
 * and tray agree in size. The helpers fill separate parts of the same `Piles`: columns spread by
 * fractions of the width, the stock measured from the right edge, the finish tray from the left.
 */
#include "engine/ui/kit/kit.h"
#include "shell/res_mgr.h"
#include "spider/cards/card_table.h"

namespace patience::Spider {
namespace {

using CardDefine::kCardSize;

constexpr float kEdgeMargin = 12;
constexpr float kShelfY = -164;  // the stock and the finished runs, from the top
constexpr float kColumnsY = -272;

void AddOutline(Node& pile, float scale) {
  const Vec2 size = kCardSize * scale;
  kit::Picture(pile, place::Sized(size.x, size.y), ResMgr::S().GetStackSprite(false)).node().name =
      "Outline";
}

void AddColumns(Node& root, float scale, CardTable::Piles& piles) {
  Node& area = kit::Group(root, place::AlongTop(0, -kColumnsY), "Stacks");
  for (int i = 0; i < StackCount; ++i) {
    // A point without size at the middle of the column's share of the width: with ten columns, the
    // first sits at 0.05 and the last at 0.95.
    Node& anchor = kit::Group(area, place::At({(i + 0.5f) / StackCount, 0.5f}, 0, 0, 0, 0),
                              fmt::format("Stack{}", i));
    AddOutline(anchor, scale);
    piles.m_goStacks[i] = anchor;
  }
}

// The rows hang from the area's left edge, which moves in when the area narrows for a short stock.
void AddStock(Node& root, float scale, CardTable::Piles& piles) {
  constexpr float kHalfWidth = CardTable::kStockWidth / 2;
  const float x = root.Size().x / 2 - kEdgeMargin - kHalfWidth * scale;
  Node& area =
      kit::Group(root, place::Top(x, kShelfY, CardTable::kStockWidth, kCardSize.y), "ExtraArea");
  Node& fan = kit::Group(area, place::Fill(), "Fan");
  // The area keeps its unscaled width, so the fan shifts left by the growth of half the stock: at
  // scale 1.2, by 90 * 0.2 = 18.
  fan.anchoredPosition.x = -kHalfWidth * (scale - 1);
  for (int i = 0; i < ExtrasCount; ++i) {
    const float rowX = (i + 1) * CardTable::m_fExtraSpace * scale;
    piles.m_goExtraRows[i] = kit::Group(fan, place::Left(rowX, 0, 0, 0), fmt::format("Row{}", i));
  }
  AddOutline(*piles.m_goExtraRows[0], scale);
  piles.m_goExtraArea = area;
}

void AddFinishSlots(Node& root, float scale, CardTable::Piles& piles) {
  const float step = CardTable::m_fExtraSpace * scale;
  const Vec2 size = kCardSize * scale + Vec2((kRunCount - 1) * step, 0);
  // Offsets count from the root's centre. With a root 1000 wide and a tray 400 wide, x is -300 +
  // 10 = -290, which leaves the tray's left edge 10 inside the root's.
  const float x = (size.x - root.Size().x) / 2 + kEdgeMargin - 2;
  Node& area = kit::Group(root, place::Top(x, kShelfY, size.x, size.y), "FinishArea");
  kit::Picture(area, place::Fill(), "table/finish_tray");
  for (int i = 0; i < kRunCount; ++i) {
    // Slots are card centres: the first card starts flush with the tray's left edge, and the last
    // ends flush with its right.
    const float slotX = kCardSize.x * scale / 2 + i * step;
    piles.m_goFinishCards[i] =
        kit::Group(area, place::Left(slotX, 0, 0, 0), fmt::format("Finish{}", i));
  }
  piles.m_goFinishArea = area;
}

}  // namespace

CardTable::Piles BuildPiles(Node& root) {
  const float scale = CardDefine::GetCardScaleByScreenWidth();
  CardTable::Piles piles{.m_prefabCard = BuildSpiderCard};
  AddColumns(root, scale, piles);
  AddStock(root, scale, piles);
  AddFinishSlots(root, scale, piles);
  // A whole card height below the bottom edge, so that even the upper half of a waiting card stays
  // out of sight.
  piles.m_goCardInitArea =
      kit::Group(root, place::Bottom(0, -kCardSize.y * scale, 0, 0), "CardInitArea");
  return piles;
}

}  // namespace patience::Spider
