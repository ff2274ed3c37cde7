#include "engine/draw/painter.h"

#include "engine/draw/damage.h"
#include "engine/ui/kit/kit.h"
#include "shell/widgets/shade_color.h"
#include "support/engine_test.h"

namespace patience {
namespace {

using Painted = EngineTest;

bool HasInk(const Bitmap& bitmap) {
  return std::ranges::any_of(bitmap.pixels, [](std::uint32_t p) { return p >> 24 != 0; });
}

// A dialog eases in from a little below its size; what it shows is rasterised as few times as
// the look allows. Pixels at the size at rest are drawn off the frame: meanwhile the frames show
// the ones they have, never empty ones.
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
    std::vector<const Bitmap*> drawn;
    const Bitmap* last = nullptr;
    for (const float scale : {0.92f, 0.95f, 0.98f, 1.f, 1.f, 1.f}) {
      picture.node().SetScale(scale);
      Frame();
      const DrawList& list = engine().Paint(1);
      ASSERT_FALSE(list.empty());
      last = list.back().bitmap.get();
      EXPECT_TRUE(HasInk(*last));
      seen.insert(last);
      drawn.push_back(last);
    }
    // The second frame at one size is at rest: it asks for that size and shows what it has.
    EXPECT_EQ(drawn[4], drawn[0]);
    for (int wait = 0; wait < 1000 && std::abs(last->width - c.restingSide) > 1; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Frame();
      last = engine().Paint(1).back().bitmap.get();
      EXPECT_TRUE(HasInk(*last));
      seen.insert(last);
    }
    EXPECT_EQ(seen.size(), size_t(c.bitmaps));
    EXPECT_NEAR(last->width, c.restingSide, 1);
    picture.node().DestroyNow();
    Frame();
  }
}

// A graphic that grows past its pixels has larger ones drawn off the frame, with room to grow into;
// meanwhile it shows the ones it has, unless they would show blurred, twice their size or more.
TEST_F(Painted, AGrowingGraphicShowsItsPixelsWhileLargerOnesAreDrawnUnlessTooBlurred) {
  struct Case {
    const char* sprite;
    float grownTo;
    bool held;
  };
  for (const Case& c : {Case{"items/crown", 1.8f, true}, Case{"items/star", 2.5f, false}}) {
    SCOPED_TRACE(c.sprite);
    Image& picture = kit::Picture(canvas, place::Sized(100, 100), c.sprite);
    Frame();
    const BitmapPtr first = engine().Paint(1).back().bitmap;
    EXPECT_EQ(first->width, 100);
    picture.node().SetScale(c.grownTo);
    Frame();
    const BitmapPtr grown = engine().Paint(1).back().bitmap;
    EXPECT_EQ(grown == first, c.held);
    EXPECT_EQ(grown->width, c.held ? 100 : std::lround(100 * c.grownTo * 1.4f));
    int width = grown->width;
    for (int wait = 0; wait < 1000 && width != std::lround(100 * c.grownTo * 1.4f); ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Frame();
      width = engine().Paint(1).back().bitmap->width;
    }
    EXPECT_EQ(width, std::lround(100 * c.grownTo * 1.4f));
    picture.node().DestroyNow();
    Frame();
    engine().Paint(1);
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

// A card's face starts to turn up edge-on: its pictures, met for the first time, are drawn off the
// frame and show from the next one on. Lab pictures draw them at once.
TEST_F(Painted, ANewPictureOnAGraphicSeenEdgeOnComesAFrameLater) {
  Image& picture = kit::Picture(canvas, place::Sized(120, 120), "items/crown");
  picture.node().rotationY = 85;
  Frame();
  EXPECT_TRUE(engine().Paint(1).empty());
  picture.node().rotationY = 60;
  Frame();
  const DrawList& list = engine().Paint(1);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].bitmap->width, 120);
  EXPECT_TRUE(HasInk(*list[0].bitmap));
  const BitmapPtr crown = list[0].bitmap;

  Image& other = kit::Picture(canvas, place::Sized(120, 120), "items/coin");
  other.node().rotationY = 85;
  Frame();
  EXPECT_EQ(engine().Paint(1, true).size(), 2u);
  other.node().DestroyNow();

  // Wholly edge-on, a side about to turn covers nothing, yet its pixels are drawn meanwhile.
  Image& waiting = kit::Picture(canvas, place::Sized(120, 120), "items/star");
  waiting.node().rotationY = 90;
  std::optional<Quad> held;
  for (int wait = 0; wait < 1000 && !held; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Frame();
    for (const Quad& quad : engine().Paint(1)) {
      if (quad.bitmap != crown) held = quad;
    }
  }
  ASSERT_TRUE(held);
  EXPECT_EQ(held->bitmap->width, 120);
  EXPECT_TRUE(HasInk(*held->bitmap));
  EXPECT_LT(BoundsOf(*held).width, 1);
}

// A graphic just outside the view, or wholly transparent in it, has its picture drawn off the
// frame, ready for when it comes in; one farther off than a fifth of the screen asks for nothing,
// nor does one in a transparent group. Another graphic of that picture, met edge-on, tells which:
// it shows at once only what is already there.
TEST_F(Painted, APictureJustOutsideTheViewIsDrawnBeforeItComesIn) {
  struct Case {
    const char* sprite;
    float x;  // of the picture's centre, from the screen's
    float opacity, groupOpacity;
    bool ready;
  };
  const float offRight = Screen::Size().x / 2 + 60;  // beyond by the picture's half width
  for (const Case& c :
       {Case{"items/crown", offRight + 40, 1, 1, true},
        Case{"items/coin", offRight + 140, 1, 1, false}, Case{"items/gift_open", 0, 0, 1, true},
        Case{"items/medal_1", 0, 1, 0, false}}) {
    SCOPED_TRACE(c.sprite);
    Node& group = kit::Group(canvas, place::Fill(), "Group");
    group.opacity = c.groupOpacity;
    Image& unseen = kit::Picture(group, place::Center(c.x, 0, 120, 120), c.sprite);
    unseen.node().opacity = c.opacity;
    for (int frame = 0; frame < 100; ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      Frame();
      EXPECT_TRUE(engine().Paint(1).empty());
    }
    Image& edgeOn = kit::Picture(canvas, place::Center(0, 300, 120, 120), c.sprite);
    edgeOn.node().rotationY = 85;
    Frame();
    const DrawList& list = engine().Paint(1);
    EXPECT_EQ(list.size(), c.ready ? 1u : 0u);
    group.DestroyNow();
    edgeOn.node().DestroyNow();
    Frame();
    engine().Paint(1);
  }
}

// A graphic that turns to another picture, or to grey, while it waits outside the view shows that
// one when it comes in, not the pixels that it had.
TEST_F(Painted, AGraphicThatChangesOutsideTheViewComesInWithItsNewPicture) {
  struct Case {
    const char* sprite;
    bool grey;
  };
  for (const Case& c : {Case{"items/coin", false}, Case{"items/crown", true}}) {
    SCOPED_TRACE(c.sprite);
    Image& picture =
        kit::Picture(canvas, place::Center(Screen::Size().x / 2 + 100, 0, 120, 120), "items/crown");
    for (int frame = 0; frame < 100; ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      Frame();
      engine().Paint(1);
    }
    picture.sprite = Sprite(c.sprite);
    picture.grey = c.grey;
    Frame();
    engine().Paint(1);
    picture.node().anchoredPosition.x = 0;
    Frame();
    const DrawList& list = engine().Paint(1);
    ASSERT_EQ(list.size(), 1u);
    const Bitmap& drawn = *list[0].bitmap;
    const Bitmap alone = Raster().DrawSvg(Sprite(c.sprite).Svg(), 120, 120);
    ASSERT_EQ(drawn.pixels.size(), alone.pixels.size());
    int wrong = 0;
    for (size_t i = 0; i < alone.pixels.size(); ++i) {
      const std::uint32_t p = drawn.pixels[i];
      const bool isGrey = (p >> 16 & 255) == (p & 255) && (p >> 8 & 255) == (p & 255);
      wrong += c.grey ? !isGrey || p >> 24 != alone.pixels[i] >> 24 : p != alone.pixels[i];
    }
    EXPECT_EQ(wrong, 0);
    picture.node().DestroyNow();
    Frame();
  }
}

// A card that flies turned needs its pictures in a transparent frame, and again without once it
// lands: the one is made of the other's pixels at once, whichever comes first. Within one frame,
// both are drawn, each whole.
TEST_F(Painted, APictureTurnedIsThePictureUprightInItsFrame) {
  struct Case {
    const char* sprite;
    bool turnedFirst;
    bool oneFrame;
  };
  for (const Case& c : {Case{"items/coin", false, false}, Case{"items/crown", true, false},
                        Case{"items/star", false, true}, Case{"items/gift_closed", true, true}}) {
    SCOPED_TRACE(c.sprite);
    Image& first = kit::Picture(canvas, place::Center(-150, 0, 120, 120), c.sprite);
    if (c.turnedFirst) first.node().rotation = 30;
    if (!c.oneFrame) {
      Frame();
      engine().Paint(1);
    }
    Image& second = kit::Picture(canvas, place::Center(150, 0, 120, 120), c.sprite);
    if (!c.turnedFirst) second.node().rotation = 30;
    // Nearly edge-on, it shows in this frame only pixels that are there already.
    if (!c.oneFrame) second.node().rotationY = 85;
    Frame();
    const DrawList& list = engine().Paint(1);
    ASSERT_EQ(list.size(), 2u);
    const Bitmap *upright = list[0].bitmap.get(), *turned = list[1].bitmap.get();
    if (c.turnedFirst) std::swap(upright, turned);
    ASSERT_EQ(turned->width, upright->width + 2);
    ASSERT_EQ(turned->height, upright->height + 2);
    EXPECT_TRUE(HasInk(*upright));
    int differing = 0;
    for (int y = 0; y < turned->height; ++y) {
      for (int x = 0; x < turned->width; ++x) {
        const bool inside = x > 0 && y > 0 && x < turned->width - 1 && y < turned->height - 1;
        const std::uint32_t expected =
            inside ? upright->pixels[(y - 1) * upright->width + x - 1] : 0;
        differing += turned->pixels[y * turned->width + x] != expected;
      }
    }
    EXPECT_EQ(differing, 0);
    first.node().DestroyNow();
    second.node().DestroyNow();
    Frame();
  }
}

// A graphic that turns to another picture, or to grey, shows it in the next frame, not its old
// pixels while the new ones are drawn.
TEST_F(Painted, AGraphicShowsItsNewPictureAtOnce) {
  Image& picture = kit::Picture(canvas, place::Sized(120, 120), "items/crown");
  Frame();
  engine().Paint(1);
  const auto shown = [&](const char* sprite, bool grey) {
    SCOPED_TRACE(sprite);
    picture.sprite = Sprite(sprite);
    picture.grey = grey;
    Frame();
    const Bitmap& drawn = *engine().Paint(1).back().bitmap;
    const Bitmap alone = Raster().DrawSvg(Sprite(sprite).Svg(), 120, 120);
    ASSERT_EQ(drawn.pixels.size(), alone.pixels.size());
    int wrong = 0;
    for (size_t i = 0; i < alone.pixels.size(); ++i) {
      const std::uint32_t p = drawn.pixels[i];
      const bool isGrey = (p >> 16 & 255) == (p & 255) && (p >> 8 & 255) == (p & 255);
      wrong += grey ? !isGrey || p >> 24 != alone.pixels[i] >> 24 : p != alone.pixels[i];
    }
    EXPECT_EQ(wrong, 0);
  };
  shown("items/coin", false);
  shown("items/coin", true);
}

// A screen that opens meets many pictures at once, and they are drawn side by side: each must come
// out as it would alone, the slanted ones inside their transparent frame.
TEST_F(Painted, PicturesMetInOneFrameAreEachDrawnWhole) {
  const char* const sprites[] = {"items/coin", "items/crown",           "items/gift_closed",
                                 "items/exp",  "items/chest_gold_body", "items/fly_box"};
  for (int i = 0; i < 6; ++i) {
    Image& picture = kit::Picture(canvas, place::Center(i * 20, 0, 90 + 10 * i, 80), sprites[i]);
    if (i % 2) picture.node().rotation = 30;
  }
  Frame();
  const DrawList& list = engine().Paint(1);
  ASSERT_EQ(list.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(sprites[i]);
    const Bitmap& drawn = *list[i].bitmap;
    const int frame = i % 2 ? 1 : 0;
    const Bitmap alone = Raster().DrawSvg(Sprite(sprites[i]).Svg(), drawn.width - 2 * frame,
                                          drawn.height - 2 * frame);
    int differing = 0, shown = 0;
    for (int y = 0; y < drawn.height; ++y) {
      for (int x = 0; x < drawn.width; ++x) {
        const bool inside =
            x >= frame && y >= frame && x < drawn.width - frame && y < drawn.height - frame;
        const std::uint32_t expected =
            inside ? alone.pixels[(y - frame) * alone.width + x - frame] : 0;
        differing += drawn.pixels[y * drawn.width + x] != expected;
        shown += expected >> 24 != 0;
      }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(shown, 0);
  }
}

/// Draws a glow over the middle of the screen, whole or as a polygon about its circle.
class Glow final : public Graphic {
 public:
  bool round = false;
  float side = 128;  // as the win animations draw it

 private:
  void Paint(Painter& painter) override {
    RasterSlot slot;
    const BitmapPtr bitmap = painter.Art(slot, Sprite("items/glow"), Vec2(side));
    const Rect rect = Rect::Around(Screen::Size() / 2.f, {620, 760});
    if (round) return painter.DrawRound(bitmap, rect, color);
    painter.Draw(bitmap, rect, color);
  }
};

TEST_F(Painted, ARoundPictureDrawnAsAPolygonLooksTheSameAndFillsLess) {
  Glow& glow = canvas.AddChild("Glow").Add<Glow>();
  glow.color = Color::Hex(0x50DCA0, 0.4f);
  Frame();
  const DrawList whole = engine().Paint(1, true);
  glow.round = true;
  const DrawList& round = engine().Paint(1, true);
  const auto filled = [](const DrawList& list) {
    float area = 0;
    for (const Quad& quad : list) {
      const auto& v = quad.corners;
      for (int i : {1, 2}) {
        const Vec2 a = v[i].position - v[0].position, b = v[i + 1].position - v[0].position;
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
      }
    }
    return area;
  };
  EXPECT_LT(filled(round), 0.81f * filled(whole));
  const Bitmap expected = RenderToBitmap(whole, Screen::Width(), Screen::Height());
  const Bitmap seen = RenderToBitmap(round, Screen::Width(), Screen::Height());
  for (size_t i = 0; i < seen.pixels.size(); ++i) {
    for (int shift = 0; shift < 32; shift += 8) {
      const int difference =
          int(seen.pixels[i] >> shift & 255) - int(expected.pixels[i] >> shift & 255);
      ASSERT_LE(std::abs(difference), 1)
          << "pixel " << i % Screen::Width() << "," << i / Screen::Width();
    }
  }
}

// A gradient runs over what the graphic draws, not over its node's box: a picture kept square in a
// tall box goes from the one colour to the other, and a shift moves every corner up it alike.
TEST_F(Painted, AShadeRunsFromTheLowestToTheHighestCornerDrawn) {
  Image& picture = kit::Picture(canvas, place::Sized(100, 300), "items/coin");
  picture.fit = Image::Fit::Contain;
  ShadeColor& shade = picture.node().Add<ShadeColor>();
  shade._buttomColor = kBlack;
  shade._topColor = kWhite;
  struct Case {
    float shift;
    float lowest, highest;  // the grey at the bottom and the top
  };
  for (const Case& c : {Case{0, 0, 1}, Case{0.5f, 128 / 255.f, 1}, Case{-0.25f, 0, 191 / 255.f}}) {
    SCOPED_TRACE(c.shift);
    shade._colorScale = c.shift;
    Frame();
    const DrawList& list = engine().Paint(1);
    ASSERT_EQ(list.size(), 1u);
    std::vector<float> greys;
    for (const Vertex& corner : list[0].corners) greys.push_back(corner.color.r);
    EXPECT_FLOAT_EQ(std::ranges::min(greys), c.lowest);
    EXPECT_FLOAT_EQ(std::ranges::max(greys), c.highest);
  }
}

}  // namespace
}  // namespace patience
