/*
 * Recycles a small set of item nodes while the content scrolls. `SetDataCount` sets the list up on
 * its first call and fills it; after that a scroll event fills it again when the first visible
 * index has changed. A slot is a place in `lstItems`, and it shows the item whose index is the
 * start index plus the slot's number. Subclasses supply the sizes and positions that the refill
 * asks for.
 */
#include "framework/lists/list_view.h"

#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "framework/lists/list_item_view.h"

namespace patience::Halvo {
namespace {

constexpr int kInterfaceLayer = 5;
constexpr float kMaskAlpha = 5 / 255.f;
constexpr float kJumpMargin = 0.001f;  // a jump stops just short of either end

}  // namespace

void IUListView::Init() {
  if (!m_ScrollRect) m_ScrollRect = node().Get<ScrollView>();
  m_ScrollRect->onValueChanged.Add(this, &IUListView::OnValueChanged);
  m_ScrollRect->onClick.Add(this, &IUListView::OnPointerClick);
  m_ScrollRect->vertical = IsVertical();
  m_ScrollRect->horizontal = !IsVertical();

  if (!content) {
    content = node().AddChild("content");
    content->layer = kInterfaceLayer;
  }
  content->anchorMin = content->anchorMax = content->pivot = {0, 1};
  content->anchoredPosition = {0, 0};
  content->SetScale(1);
  m_ScrollRect->content = content;
  scrollRectSize = m_ScrollRect->node().Size();

  if (needMask) {
    node().Add<Image>(Sprite(), kBlack.WithAlpha(kMaskAlpha)).solid = true;
    node().Add<Mask>();
  }
  Node& sample = Instantiate(itemPrefab, node());
  sample.SetActive(false);
  itemView = sample.Require<IUListItemView>();
}

void IUListView::SetDataCount(int count) {
  if (!initialized) Init();
  // Set before the refresh, because `GetCurrentShowItemNum` gives 0 until then.
  initialized = true;
  lastStartInex = -1;
  lstCount = std::max(count, 0);
  RefreshListView();
}

void IUListView::ForceUpdateList() {
  if (!initialized) return;
  // Read before the refresh resizes the content. Should that move the start, the older one is
  // recorded, and the next scroll event fills the items again.
  const int start = GetStartIndex();
  RefreshListView();
  lastStartInex = start;
}

void IUListView::OnValueChanged() {
  if (GetStartIndex() != lastStartInex) ForceUpdateList();
}

void IUListView::RefreshListView() {
  const Vec2 size = GetContentSize();
  AdjustViewportSize(size);
  // Comes before the items are placed, as their positions count from the centre of this size.
  content->sizeDelta = size;

  const int start = GetStartIndex(), shown = GetCurrentShowItemNum(), most = GetMaxShowItemNum();
  for (int slot = 0; slot < shown; ++slot) {
    Node& item = GetItemGameObject(*content, slot);
    item.anchorMin = item.anchorMax = item.pivot = {0.5f, 0.5f};
    item.anchoredPosition = GetItemAnchorPos(start + slot);
    item.SetScale(1);
    if (m_CellRenderer) m_CellRenderer(item, start + slot);
  }
  // With 10 items, room for 7 and a start of 6, slots 0 to 3 are filled and 4 to 6 hidden.
  for (int slot = shown; slot < most; ++slot) GetItemGameObject(*content, slot).SetActive(false);
  HideNonuseableItems();
  // With 20 items and room for 7 the divisor is 15, so progress is full from start 14 on; the
  // lower bound of 1 serves lists shorter than the room.
  OnProgress(Clamp01((start + 1.f) / std::max(GetDataCount() + 2 - most, 1)));
}

Node& IUListView::GetItemGameObject(Node& parent, int slot) {
  // Appends, so missing slots must be asked for in rising order.
  if (slot >= std::ssize(lstItems)) return *lstItems.emplace_back(Instantiate(itemPrefab, parent));
  lstItems[slot]->SetActive(true);
  return *lstItems[slot];
}

void IUListView::HideItemsFrom(int slot) {
  for (; slot < std::ssize(lstItems); ++slot) lstItems[slot]->SetActive(false);
}

int IUListView::GetCurrentShowItemNum() const {
  return initialized ? std::min(GetMaxShowItemNum(), lstCount - GetStartIndex()) : 0;
}

Vec2 IUListView::normalizedPosition() const {
  return m_ScrollRect ? m_ScrollRect->NormalizedPosition() : Vec2(0, 1);
}

void IUListView::Jump2Index(int index) {
  if (GetDataCount() <= 0) return;
  m_ScrollRect->SetNormalizedPosition(PositionAt(static_cast<float>(index) / GetDataCount()));
}

Vec2 IUListView::PositionAt(float share) const {
  share = std::clamp(share, kJumpMargin, 1 - kJumpMargin);
  const Vec2 now = normalizedPosition();
  return IsVertical() ? Vec2(now.x, 1 - share) : Vec2(share, now.y);
}

void IUListView::OnPointerClick(const PointerEvent& event) {
  // Measured from the content's centre, like the item positions it is compared with.
  const Vec2 point =
      content->ToLocal(Camera::ScreenToWorld(event.position)) - content->LocalRect().Center();
  const int start = GetStartIndex(), end = start + GetCurrentShowItemNum();
  for (int index = start; index < end; ++index) {
    if (Rect::Around(GetItemAnchorPos(index), GetItemSize(index)).Contains(point)) {
      return OnClick(index);
    }
  }
}

Vec2 IUListView::GetTopLeftCornerScreenPoint() const {
  const Rect view = (m_ScrollRect ? m_ScrollRect->node() : node()).WorldRect();
  return Camera::WorldToScreen({view.Min().x, view.Max().y});
}

float IUListView::Scrolled() const {
  // Scrolling on moves the content up or to the left, so x changes sign.
  return IsVertical() ? content->anchoredPosition.y : -content->anchoredPosition.x;
}

Vec2 IUListView::ContentOfLength(float length) const {
  return IsVertical() ? Vec2(scrollRectSize.x, length) : Vec2(length, scrollRectSize.y);
}

float IUListView::LineLength(Vec2 itemSize, int count) const {
  // Gaps lie only between items: 4 of 100 with a spacing of 10 are 430 long.
  return Along(itemSize) * count + Along(spacing) * std::max(count - 1, 0);
}

Vec2 IUListView::PlaceInLine(Vec2 itemSize, float offset, Alignment alignment) const {
  const Vec2 room = (content->Size() - itemSize) / 2.f;
  const auto side = [alignment](Alignment negative, Alignment positive) {
    return (alignment == positive) - (alignment == negative);
  };
  // In a content 430 long, an item of 100 has a room of 165: offset 0 puts its centre at 165,
  // offset 330 at -165.
  if (IsVertical()) return {room.x * side(Alignment::Left, Alignment::Right), room.y - offset};
  return {offset - room.x, room.y * side(Alignment::Top, Alignment::Bottom)};
}

}  // namespace patience::Halvo
