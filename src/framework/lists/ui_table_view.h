#pragma once

#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "framework/lists/ui_table_view_cell.h"

namespace patience {

class ScrollView;
class UITableView;

class UITableViewDataSource {
 public:
  virtual unsigned NumberOfCells(UITableView& tableview) = 0;
  /// A parked cell, or else a new one, filled for that index. Null leaves the index out.
  virtual UITableViewCell* CellForIndex(UITableView& tableview, int index) = 0;

 protected:
  ~UITableViewDataSource() = default;
};

class UITableViewDelegate {
 public:
  virtual float HeightForIndex(UITableView& tableview, int index) = 0;
  /// With the content's anchored position.
  virtual void OnScrollChanged(Vec2 /*pos*/) {}

 protected:
  ~UITableViewDelegate() = default;
};

/// A vertical list of cells of varying heights in the scroll view of its own node. Only the cells
/// in sight are placed; the others are parked, inactive and without a parent, for reuse. Offsets
/// run downward from the content's top.
class UITableView final : public Component {
 public:
  using OnTableViewCell = Event<UITableViewCell&>;
  using Cells = std::vector<Ref<UITableViewCell>>;

  static constexpr float threshold = 0.1f;
  static constexpr float kNoLimit = -1;

  bool reloadOnStart = true;
  OnTableViewCell eventCellWillAppear;
  OnTableViewCell eventCellWillDisappear;

  /// Both must last as long as the table is used: they are components of its screen.
  UITableViewDataSource* Datasource() const { return m_datasource; }
  void SetDatasource(UITableViewDataSource* datasource) { m_datasource = datasource; }
  UITableViewDelegate* Delegate() const { return m_delegate; }
  void SetDelegate(UITableViewDelegate* delegate) { m_delegate = delegate; }

  Node& rcPanel() const { return node(); }
  ScrollView& scrollRect() const;
  /// The first and last index in sight.
  int MinIndex() const { return minIndex; }
  int MaxIndex() const { return maxIndex; }

  /// Parks every cell and asks the data source afresh; the scroll position stays.
  void ReloadData();
  void ResetData() { offsetY = 0; }

  /// These take the cell off the parked list; null when there is none.
  UITableViewCell* DequeueReusableCellWithIdentifier(std::string_view identifier);
  UITableViewCell* DequeueReusableCell();

  /// Of the placed cells; null when there is none.
  UITableViewCell* CellAtIndex(int index) const;
  UITableViewCell* HeadCellInSight() const;
  UITableViewCell* TailCellInSight() const;
  /// By ascending index.
  const Cells& GetVisibleCells() const { return usedCells; }

  Vec2 OffsetAtIndex(int index);
  Vec2 GetOffset() const;
  Vec2 MaxOffset();
  void ScrollToOffset(Vec2 offset);
  /// Brings the cell to the lower edge.
  void ScrollToIndex(int index);
  /// Keeps the offset between the two.
  void SetLImitedRange(float top, float bottom);

 private:
  static constexpr int kNoIndex = -1;
  struct Row {
    int index;
    float y;  // the anchored position of its cell
  };

  void OnFirstFrame() override;
  void OnDestroy() override;

  Node& rcContent() const;
  int Count();
  float HeightOf(int index) { return m_delegate->HeightForIndex(*this, index); }
  float BandHeight() const { return rcPanel().Size().y; }
  float ClampedOffset() const;

  void OnScrollChanged();
  void ShowBandAt(float offset);
  Row IndexFromOffset(float offset);
  void RemoveUnvisibleCells(int from, int to);
  void ShowVisibleCells(Row from, int to);
  void PlaceDownward(Row from, int to);
  bool PlaceCell(Row row);
  void InsertCellAtIndex(UITableViewCell& cell, int index);
  void MoveCellOutOfSight(UITableViewCell& cell);

  UITableViewDataSource* m_datasource = nullptr;
  UITableViewDelegate* m_delegate = nullptr;
  bool inited = false;
  float offsetY = 0;  // of the last layout
  int minIndex = 0;
  int maxIndex = 0;
  Cells usedCells;
  Cells unUsedCells;
  float limitedRangeTop = kNoLimit;
  float limitedRangeBottom = kNoLimit;
};

}  // namespace patience
