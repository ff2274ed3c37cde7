/*
 * Checks a table that asks its data source for cells and recycles those out of sight, and a pager
 * that settles on a page after a drag. The table fixture is itself data source and delegate, hands
 * out parked cells before making new ones and keeps a reference to each cell made, so a test can
 * count them and see them destroyed. The pager test feeds drags of given length and duration to
 * one strip, each starting from the page the last one left.
 */
#include "engine/ui/kit/kit.h"
#include "framework/lists/ui_scroll_page.h"
#include "framework/lists/ui_table_view.h"
#include "support/engine_test.h"

namespace patience {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// Twenty cells of height 100 in a band of 350.
class TableViewTest : public EngineTest, public UITableViewDataSource, public UITableViewDelegate {
 protected:
  // The members are initialised before this body runs, so callbacks during the frame find count,
  // skipped and made ready.
  TableViewTest() {
    table.SetDatasource(this);
    table.SetDelegate(this);
    Frame();
  }

  unsigned NumberOfCells(UITableView&) override { return count; }
  float HeightForIndex(UITableView&, int) override { return 100; }
  UITableViewCell* CellForIndex(UITableView&, int index) override {
    // Null stands for an index without a cell; the default of -1 skips none.
    if (index == skipped) return nullptr;
    if (auto* parked = table.DequeueReusableCellWithIdentifier("row")) return parked;
    auto& cell = canvas.AddChild().Add<UITableViewCell>();
    // The identifier must match the one asked for above, or the parked cell would not be found
    // again.
    cell.identifier = "row";
    made.emplace_back(cell);
    return &cell;
  }

  /// The index and y of each placed cell, after scrolling.
  std::vector<std::pair<int, float>> PlacedAt(float offset) {
    table.ScrollToOffset({0, offset});
    Frame();
    std::vector<std::pair<int, float>> placed;
    for (const auto& cell : table.GetVisibleCells()) {
      placed.emplace_back(cell->index, cell->node().anchoredPosition.y);
    }
    return placed;
  }

  int count = 20;
  int skipped = -1;
  std::vector<Ref<UITableViewCell>> made;
  UITableView& table = kit::Scroll(canvas, place::Sized(400, 350)).node().Add<UITableView>();
};

TEST_F(TableViewTest, KeepsOnlyTheCellsInSightAndReusesTheOthers) {
  EXPECT_THAT(PlacedAt(0), ElementsAre(Pair(0, 0), Pair(1, -100), Pair(2, -200), Pair(3, -300)));
  // The band covers 250 to 600, and cell 6, which begins exactly at 600, still counts as in sight.
  EXPECT_THAT(PlacedAt(250), ElementsAre(Pair(2, -200), Pair(3, -300), Pair(4, -400), Pair(5, -500),
                                         Pair(6, -600)));
  EXPECT_THAT(PlacedAt(120),
              ElementsAre(Pair(1, -100), Pair(2, -200), Pair(3, -300), Pair(4, -400)));
  // Twenty cells make 2000, so the offset is held to 2000 - 350 = 1650.
  EXPECT_THAT(PlacedAt(5000),
              ElementsAre(Pair(16, -1600), Pair(17, -1700), Pair(18, -1800), Pair(19, -1900)));
  EXPECT_EQ(table.GetOffset().y, 1650);
  EXPECT_EQ(table.CellAtIndex(17)->index, 17);
  EXPECT_EQ(table.CellAtIndex(3), nullptr);
  EXPECT_EQ(table.DequeueReusableCellWithIdentifier("other"), nullptr);
  // Five is the most ever in sight at once, at offset 250; the later scrolls are served from
  // parked cells.
  EXPECT_EQ(made.size(), 5u);

  table.node().Destroy();
  Frame();
  for (const auto& cell : made) EXPECT_FALSE(cell) << "parked cells go with the table too";
}

TEST_F(TableViewTest, ScrollsToAnIndexAndWithinItsLimits) {
  // The cell's lower edge is brought to the bottom of the band: for index 5 that is 600 - 350 =
  // 250. Index 1 would give 200 - 350 = -150, which is held to 0.
  for (const auto& [index, offset] : {std::pair{19, 1650}, {5, 250}, {1, 0}}) {
    table.ScrollToIndex(index);
    EXPECT_EQ(table.GetOffset().y, offset);
  }
  table.SetLImitedRange(200, 600);
  EXPECT_EQ(PlacedAt(50).front().first, 2);
  EXPECT_EQ(table.GetOffset().y, 200);
  EXPECT_EQ(PlacedAt(900).front().first, 6);
}

TEST_F(TableViewTest, AMissingCellTakesNoRoom) {
  skipped = 1;
  // The constructor has already laid out the full table, so the change shows only after a reload.
  table.ReloadData();
  // Cell 2 keeps its index but moves up to -100, the place cell 1 would have had.
  EXPECT_THAT(PlacedAt(0), ElementsAre(Pair(0, 0), Pair(2, -100), Pair(3, -200)));
  count = 0;
  table.ReloadData();
  EXPECT_THAT(PlacedAt(0), IsEmpty());
}

using ScrollPageTest = EngineTest;

TEST_F(ScrollPageTest, AFlickOrHalfAPageTurnsIt) {
  auto& pager = canvas.AddChild().Add<UIScrollPage>();
  Node& strip = canvas.AddChild();
  // Page 0 rests at x = 640 and each further page lies 640 to the left, so page 2 rests at -640.
  strip.SetLocalPosition({640, 0});
  pager.contentTrans = strip;
  pager.curDotSp = Sprite("items/star");
  for (int i = 0; i < UIScrollPage::totalPages; ++i) pager.dots.emplace_back(strip.Add<Image>());

  // A slow drag of 100 springs back, while the same distance in 0.2 seconds turns the page. 330 is
  // more than half of 640 and turns it at either speed. Flicks beyond the first or last page leave
  // it where it is.
  const struct {
    float way, seconds;
    int page;
  } drags[] = {{-100, 0.5f, 0}, {100, 0.2f, 0},  {-100, 0.2f, 1},
               {-330, 0.5f, 2}, {-100, 0.2f, 2}, {330, 0.5f, 1}};
  for (const auto& drag : drags) {
    pager.OnBeginDrag();
    Wait(drag.seconds);
    strip.anchoredPosition.x += drag.way;
    pager.OnEndDrag();
    // Leaves the strip time to slide to its page before its position is read.
    Wait(1.1f);
    EXPECT_NEAR(strip.LocalPosition().x, 640 - 640 * drag.page, 0.1);
    EXPECT_EQ(pager.dots[drag.page]->sprite, pager.curDotSp);
    EXPECT_FALSE(pager.dots[(drag.page + 1) % UIScrollPage::totalPages]->sprite);
  }
}

}  // namespace
}  // namespace patience
