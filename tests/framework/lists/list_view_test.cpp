/*
 * Drives the grid, the simple list and the list of differing item sizes through real frames,
 * checking which indexes they draw, where items sit and how jumps and taps resolve. The fixture
 * builds a list on a scroll view and its cell renderer appends every drawn index to one shared
 * record, so redraws can be told from reuse. Tests set alignment, spacing or viewport first and
 * call SetDataCount afterwards, since that call lays the items out.
 */
#include "engine/core/console.h"
#include "engine/ui/kit/kit.h"
#include "framework/lists/grid_list_view.h"
#include "framework/lists/list_item_view.h"
#include "framework/lists/scroll_rect_protect.h"
#include "framework/lists/simple_diff_size_list_view.h"
#include "framework/lists/simple_list_view.h"
#include "support/engine_test.h"

namespace patience::Halvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Records what its hooks are told.
template <class List>
struct Watched : List {
  void OnClick(int index) override { clicked.push_back(index); }
  void OnProgress(float value) override { progress = value; }

  std::vector<int> clicked;
  // Starts at -1 so that the 1 expected of an empty grid can only come from a call to OnProgress.
  float progress = -1;
};

/// Item i is 50 * (i + 1) high.
struct GrowingItem : IUListItemView {
  Vec2 GetItemSize(int index) const override { return {100, 50 * (index + 1)}; }
};

class ListViewTest : public EngineTest {
 protected:
  /// A list of items 100 units square.
  template <class List, class ItemView = UListItemView>
  Watched<List>& Make(Vec2 size, Layout layout = Layout::Vertical) {
    Node& view = kit::Group(canvas, place::Sized(size.x, size.y));
    view.Add<ScrollView>();
    auto& list = view.Add<Watched<List>>();
    list.layout = layout;
    list.itemPrefab = [](Node& parent) -> Node& {
      return kit::Group(parent, place::Sized(100, 100)).Add<ItemView>().node();
    };
    // Lists made in the same test all append to the same record.
    list.SetCellRenderer([this](Node&, int index) { drawn.push_back(index); });
    return list;
  }

  /// The indexes drawn after scrolling that far down.
  std::vector<int> ScrollTo(IUListView& list, float y) {
    // The first frame lets pending draws finish before the record is cleared, so the result holds
    // only what this scroll caused.
    Frame();
    drawn.clear();
    list.content->anchoredPosition.y = y;
    Frame();
    return drawn;
  }

  std::vector<int> drawn;
};

TEST_F(ListViewTest, GridReusesAScreenfulOfItemsAndRedrawsOnlyForANewFirstRow) {
  auto& grid = Make<UGridListView>({400, 350});
  grid.ForceUpdateList();
  EXPECT_THAT(drawn, IsEmpty());

  grid.SetDataCount(52);
  // Four items fit across 400 and 3.5 rows fit in 350, so five rows of four are kept: 20 items.
  // The 52 items fill 13 rows, 1300 high. Positions count from the content's centre: child 5 is in
  // the second row, its centre 150 below the top, hence 650 - 150 = 500.
  EXPECT_EQ(drawn.size(), 20u);
  EXPECT_EQ(grid.content->Size(), Vec2(400, 1300));
  EXPECT_EQ(grid.content->Child(5).anchoredPosition, Vec2(-50, 500));
  // At 99 the first row is still row 0 and nothing is redrawn; at 101 it is row 1, which begins
  // with item 4.
  EXPECT_THAT(ScrollTo(grid, 99), IsEmpty());
  EXPECT_EQ(ScrollTo(grid, 101).front(), 4);
  // At 950 the first row is row 9, beginning with item 36, so 52 - 36 = 16 items remain and the
  // last four children are switched off.
  EXPECT_EQ(ScrollTo(grid, 950).size(), 16u);
  EXPECT_EQ(grid.content->ChildCount(), 20);
  EXPECT_FALSE(grid.content->Child(16).ActiveSelf());

  // Child 6 now shows item 36 + 6 = 42; the click must report the item, not the child.
  Tap(lab::PointOf(grid.content->Child(6)));
  EXPECT_THAT(grid.clicked, ElementsAre(42));
}

TEST_F(ListViewTest, EmptyListsDrawNothingAndDoNotJump) {
  auto& grid = Make<UGridListView>({400, 350});
  auto& column = Make<USimpleListView>({100, 350});
  for (IUListView* list : std::initializer_list<IUListView*>{&grid, &column}) {
    list->SetDataCount(0);
    list->Jump2Index(0);
    Wait(0.3f);
    EXPECT_EQ(list->content->anchoredPosition, Vec2(0, 0));
    // The children are made even without data, but stay inactive.
    EXPECT_EQ(list->content->ChildCount(), list->GetMaxShowItemNum());
    EXPECT_FALSE(std::ranges::any_of(list->content->Children(), &Node::ActiveSelf));
  }
  EXPECT_THAT(drawn, IsEmpty());
  EXPECT_EQ(grid.progress, 1);
}

TEST_F(ListViewTest, GridTooSmallForAnItemComplainsAndShowsOneToARow) {
  std::vector<std::string> errors;
  const auto listening = Console::eventMessage->Subscribe(
      [&](const std::string& text, const std::string&, LogType) { errors.push_back(text); });
  auto& grid = Make<UGridListView>({80, 350});
  grid.SetDataCount(3);
  EXPECT_THAT(errors, ElementsAre("ScrollRect size is too small to contain even one item"));
  EXPECT_EQ(grid.content->Size().y, 300);
}

TEST_F(ListViewTest, JumpsGoTowardTheItemAlongTheListsOwnAxis) {
  auto& grid = Make<UGridListView>({400, 350});
  auto& wideGrid = Make<UGridListView>({350, 400}, Layout::Horizontal);
  auto& column = Make<USimpleListView>({100, 350});
  auto& row = Make<USimpleListView>({350, 100}, Layout::Horizontal);
  // Down a vertical list the position runs from 1 to 0, along a horizontal one from 0 to 1: item
  // 13 of 52 gives 1 - 13/52 = 0.75 in the column and 13/52 = 0.25 in the row. The ends stop at
  // 0.001 and 0.999, and index 99, past the last item, lands on the end.
  const struct {
    IUListView& list;
    int index;
    Vec2 position;
  } cases[] = {
      {grid, 48, {0, 0.001f}}, {grid, 17, {0, 9 / 13.f}}, {grid, 20, {0, 7 / 13.f}},
      {grid, 0, {0, 0.999f}},  {column, 13, {0, 0.75f}},  {column, 0, {0, 0.999f}},
      {row, 13, {0.25f, 1}},   {row, 99, {0.999f, 1}},    {wideGrid, 26, {0.5f, 1}},
  };
  for (const auto& [list, index, position] : cases) {
    list.SetDataCount(52);
    list.Jump2Index(index);
    Wait(0.3f);
    EXPECT_LT(glm::distance(list.normalizedPosition(), position), 1e-4f) << index;
  }
}

TEST_F(ListViewTest, ShortRowIsCentredByItsViewport) {
  auto& row = Make<USimpleListView>({500, 100}, Layout::Horizontal);
  row.alignment = Alignment::Mid;
  row.spacing = {20, 0};
  row.viewPort = row.node().AddChild();
  row.SetDataCount(2);
  // Two items and one gap make 100 + 20 + 100 = 220, and half of that is the shift to -110. Item 1
  // has its centre 170 from the left edge, so 170 - 110 = 60.
  EXPECT_EQ(row.viewPort->Size(), Vec2(220, 100));
  EXPECT_EQ(row.viewPort->anchoredPosition, Vec2(-110, 50));
  EXPECT_EQ(row.GetItemAnchorPos(1), Vec2(60, 0));
}

TEST_F(ListViewTest, ItemsOfDifferentSizesFollowEachOther) {
  auto& list = Make<USimpleDiffSizeListView, GrowingItem>({300, 200});
  list.alignment = Alignment::Right;
  list.spacing = {0, 10};
  list.SetDataCount(6);
  // The items in sight are drawn and one more after them.
  EXPECT_THAT(drawn, ElementsAre(0, 1, 2, 3));
  // Heights 50 to 300 add up to 1050, and the gap of 10 is counted once for each of the six items.
  EXPECT_EQ(list.content->Size(), Vec2(300, 1110));
  // Across, 150 - 50 = 100 puts the item against the right edge. Down, 555 is half the content,
  // 170 is where item 1 ends and 50 is half its height, giving 435.
  EXPECT_EQ(list.GetItemAnchorPos(1), Vec2(100, 555 + 50 - 170));
  EXPECT_THAT(ScrollTo(list, 185), ElementsAre(2, 3, 4));
}

TEST_F(ListViewTest, ProtectorTakesBackAnOverscroll) {
  auto& column = Make<USimpleListView>({100, 350});
  column.SetDataCount(10);
  column.node().Add<ScrollRectProtect>();
  column.m_ScrollRect->SetNormalizedPosition({0, 1.2f});
  Frame();
  EXPECT_FLOAT_EQ(column.normalizedPosition().y, 1);
}

}  // namespace
}  // namespace patience::Halvo
