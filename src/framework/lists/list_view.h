#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace patience {
class ScrollView;
struct PointerEvent;
}  // namespace patience

namespace patience::Halvo {

class IUListItemView;

enum class Layout { Vertical, Horizontal };
enum class Alignment { Left, Mid, Right, Top, Bottom };

/// Shows a long list in a scroll view with only a screenful of item nodes, which it reuses. Set the
/// cell renderer, then the data count. Item positions count from the content's centre.
class IUListView : public Component {
 public:
  using CellRenderer = std::function<void(Node& item, int index)>;

  Layout layout = Layout::Vertical;
  Vec2 spacing{0, 0};
  bool needMask = false;
  /// Its root carries an `IUListItemView`.
  Prefab itemPrefab;
  Ref<ScrollView> m_ScrollRect;  // unset: the one on this node
  Ref<Node> content;             // unset: one is made
  Ref<Node> viewPort;

  void SetCellRenderer(CellRenderer renderer) { m_CellRenderer = std::move(renderer); }
  void SetDataCount(int count);
  /// Fills the visible items again.
  void ForceUpdateList();
  Vec2 normalizedPosition() const;
  int GetCurrentShowItemNum() const;
  Vec2 GetTopLeftCornerScreenPoint() const;

  virtual void OnPointerClick(const PointerEvent& event);
  virtual void Jump2Index(int index);
  virtual int GetDataCount() const { return lstCount; }
  virtual int GetMaxShowItemNum() const = 0;
  virtual Vec2 GetContentSize() const = 0;
  virtual Vec2 GetItemAnchorPos(int index) const = 0;
  virtual int GetStartIndex() const = 0;
  virtual Vec2 GetItemSize(int index) const = 0;

 protected:
  virtual void Init();
  virtual void AdjustViewportSize(Vec2 /*contentSize*/) {}
  virtual void OnClick(int /*index*/) {}
  virtual void OnProgress(float /*progress*/) {}
  /// The slot's item, made if need be, and shown.
  virtual Node& GetItemGameObject(Node& parent, int slot);
  virtual void HideNonuseableItems() { HideItemsFrom(lstCount); }

  void HideItemsFrom(int slot);

  // Geometry that is the same in both directions.
  bool IsVertical() const { return layout == Layout::Vertical; }
  float Along(Vec2 size) const { return IsVertical() ? size.y : size.x; }
  /// How far the content has moved from its start.
  float Scrolled() const;
  /// The size of a content that is so long, and as broad as the view.
  Vec2 ContentOfLength(float length) const;
  /// The length of so many items of one size in a line.
  float LineLength(Vec2 itemSize, int count) const;
  /// The centre of an item that begins `offset` from the content's start.
  Vec2 PlaceInLine(Vec2 itemSize, float offset, Alignment alignment) const;
  /// 0 in place of an index outside the data.
  int StartWithinData(int index) const { return index < 0 || index >= lstCount ? 0 : index; }
  /// The normalised position that is `share` of the way from the start to the end.
  Vec2 PositionAt(float share) const;

  Vec2 scrollRectSize{0, 0};
  int lstCount = 0;
  Ref<IUListItemView> itemView;  // of a hidden copy of the template

 private:
  void OnValueChanged();
  void RefreshListView();

  bool initialized = false;
  int lastStartInex = -1;
  CellRenderer m_CellRenderer;
  std::vector<Ref<Node>> lstItems;  // by slot
};

}  // namespace patience::Halvo
