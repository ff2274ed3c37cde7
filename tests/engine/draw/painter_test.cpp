#include "engine/draw/painter.h"

#include "engine/ui/kit/kit.h"
#include "support/engine_test.h"

namespace patience {
namespace {

using Painted = EngineTest;

// A dialog eases in from a little below its size; what it shows is rasterised as few times as
// the look allows.
TEST_F(Painted, SoftArtIsRasterisedOnceAtItsOwnResolutionWhileADialogGrows) {
  struct Case {
    const char* sprite;
    int bitmaps;        // rasterised while growing and at rest
    float restingSide;  // of the bitmap at rest, in device pixels
  };
  for (const Case& c : {Case{"items/rays", 1, 0.35f * 0.92f * 300}, Case{"items/coin", 2, 300}}) {
    SCOPED_TRACE(c.sprite);
    Image& picture = kit::Picture(canvas, place::Sized(300, 300), c.sprite);
    std::set<const Bitmap*> seen;
    const Bitmap* last = nullptr;
    for (const float scale : {0.92f, 0.95f, 0.98f, 1.f, 1.f, 1.f}) {
      picture.node().SetScale(scale);
      Frame();
      const DrawList& list = engine().Paint(1);
      ASSERT_FALSE(list.empty());
      last = list.back().bitmap.get();
      seen.insert(last);
    }
    EXPECT_EQ(seen.size(), size_t(c.bitmaps));
    EXPECT_NEAR(last->width, c.restingSide, 1);
    picture.node().DestroyNow();
    Frame();
  }
}

TEST_F(Painted, ExactPicturesRasteriseSoftArtAtItsResolutionOfThePresentSize) {
  Image& picture = kit::Picture(canvas, place::Sized(300, 300), "items/glow");
  picture.node().SetScale(0.9f);
  Frame();
  engine().Paint(1);
  picture.node().SetScale(1);
  Frame();
  EXPECT_EQ(engine().Paint(1, true).back().bitmap->width, 75);
}

}  // namespace
}  // namespace patience
