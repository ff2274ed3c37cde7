#include "rewards/win_animations/win_animations.h"

#include "data/const_data.h"
#include "gameflow/win/win_ani3d_events.h"
#include "rewards/win_animations/choreography/act.h"
#include "rewards/win_animations/choreography/figures.h"
#include "support/engine_test.h"

namespace patience {
namespace {

using namespace choreography;

TEST(Choreography, EveryActFillsTheScreenInItsOwnWayAndLeavesItEmpty) {
  ASSERT_EQ(Acts().size(), ConstData::kWinAnimationCount);
  const Rect screen = Rect::Around({0, 0}, {640, 1066});
  std::set<const Figure*> figures;
  for (const Act& act : Acts()) {
    SCOPED_TRACE(figures.size());
    EXPECT_TRUE(figures.insert(&act.figure).second);
    EXPECT_TRUE(Perform(act, 0).cards.empty());
    EXPECT_TRUE(Perform(act, kShowSeconds).cards.empty());
    for (float time = 1.2f; time < 3.6f; time += 0.1f) {
      int seen = 0;
      for (const auto& [cardId, pose] : Perform(act, time).cards) {
        ASSERT_TRUE(cardId >= 1 && cardId <= 52);
        ASSERT_TRUE(std::isfinite(pose.Brightness()) && pose.Magnification() > 0);
        seen += screen.Contains(pose.Project({0, 0}));
      }
      EXPECT_GE(seen, 12) << time;
    }
  }
}

TEST(Choreography, TheHeartKeepsClearOfAPortraitScreensSidesAsItBeats) {
  const auto heart = std::ranges::find(Acts(), &kHeart, [](const Act& act) { return &act.figure; });
  ASSERT_NE(heart, Acts().end());
  constexpr Vec2 kCorner{32, 43.5f};
  float widest = 0;
  for (float time = 1.6f; time < 3.6f; time += 0.05f) {
    for (const auto& [cardId, pose] : Perform(*heart, time).cards) {
      for (const Vec2 sign : {Vec2{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}) {
        widest = std::max(widest, std::abs(pose.Project(kCorner * sign).x));
      }
    }
  }
  EXPECT_LT(widest, 640 / 2 - 8);
}

// A throw of the bouncing act starts as one pile, whose cards fade in one after another.
TEST(Choreography, APileShowsAsItsTopCardAsOpaqueAsThePile) {
  const auto bounces =
      std::ranges::find(Acts(), &kBounces, [](const Act& act) { return &act.figure; });
  ASSERT_NE(bounces, Acts().end());
  for (float time = 0; time < kShowSeconds; time += 0.05f) {
    const auto cards = Perform(*bounces, time).cards;
    for (size_t i = 0; i < cards.size(); ++i) {
      for (size_t j = i + 1; j < cards.size(); ++j) {
        ASSERT_FALSE(cards[i].pose.at == cards[j].pose.at && cards[i].pose.up == cards[j].pose.up)
            << time;
      }
    }
  }
  // Early in the fading, the top card of the first throw's pile is faint on its own.
  const auto cards = Perform(*bounces, 0.2f).cards;
  const auto top = std::ranges::find(cards, 52, &CardOnStage::cardId);
  ASSERT_NE(top, cards.end());
  EXPECT_GT(top->pose.opacity, 0.99f);
}

using WinAnimationTest = EngineTest;

TEST_F(WinAnimationTest, EachTemplateReportsItsEndOnce) {
  int ended = 0;
  for (const Prefab& prefab : WinAnimationTemplates()) {
    Instantiate(prefab).Require<WinAni3dEvents>().SetAniFinishedCallback(
        [&](WinAni3dEvents&) { ++ended; });
  }
  Wait(kShowSeconds - 0.1f);
  EXPECT_EQ(ended, 0);
  Wait(1);
  EXPECT_EQ(ended, ConstData::kWinAnimationCount);
}

// Cards are drawn flattened with their marks, from pictures that the frame itself rasterises: the
// first frame must not flatten them before their paper is there, nor draw a face whose marks are
// yet to be laid on it (red ones, here).
TEST_F(WinAnimationTest, TheFirstFrameShowsTheCardsPaperAndMarks) {
  Instantiate(WinAnimationTemplates().front());
  Wait(2);
  const Bitmap picture = Picture();
  const auto count = [&](auto&& is) {
    return std::ranges::count_if(picture.pixels, [&](std::uint32_t pixel) {
      return is(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF);
    });
  };
  EXPECT_GT(count([](int r, int g, int b) { return r > 225 && g > 225 && b > 225; }),
            picture.pixels.size() / 20);
  EXPECT_GT(count([](int r, int g, int b) { return r > 180 && g < 90 && b < 90; }),
            picture.pixels.size() / 100);
}

}  // namespace
}  // namespace patience
