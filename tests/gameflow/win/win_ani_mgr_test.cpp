/*
 * Plays win animations by number over a full Solitaire deck and counts how often their end is
 * reported. Three kinds are covered: figures that end after a set time, a cascade that ends once
 * its cards are gone, and prepared animations that end by an event. Each play forces one number
 * through the player's storage and sets the count of endings back to 0.
 */
#include "gameflow/win/win_ani_mgr.h"

#include "data/storage/player_storage_mgr.h"
#include "gameflow/win/win_ani3d_events.h"
#include "shell/cards/card_limit.h"
#include "support/solitaire_test.h"

namespace patience {
namespace {

class WinAniMgrTest : public SolitaireTest {
 protected:
  void SetUp() override {
    StartSolitaire();
    std::array<Prefab, WinAniMgr::ANIM3D.size()> prepared;
    for (size_t i = 0; i < prepared.size(); ++i) {
      // The index is captured by value and becomes part of the name, so a test can tell which
      // prepared animation was created.
      prepared[i] = [i](Node& parent) -> Node& {
        return parent.AddChild(fmt::format("Prepared{}", i)).Add<WinAni3dEvents>().node();
      };
    }
    manager = Scene::AddRoot("WinAniMgr").Add<WinAniMgr>(BuildCardLimit, prepared);
  }

  void Play(int forcedId) {
    CardList cards;
    for (int number = 1; number <= Solitaire::kDeckSize; ++number) {
      const Solitaire::Face face(number);
      cards.push_back(table().FindCard({1, ConstData::eCardSuit(face.Suit()), face.Rank()}));
    }
    // Must be stored before playing, which uses it up: afterwards it reads -1 again.
    PlayerStorageMgr::S().set_forcedWinAnimation(forcedId);
    endings = 0;
    manager->Play([this] { ++endings; }, cards);
  }

  Ref<WinAniMgr> manager;
  int endings = 0;
};

TEST_F(WinAniMgrTest, FiguresPlaceTheCardsAndEndAfterThreeSeconds) {
  // For the two of hearts the first angle is about 2.37, which puts the card near (1.05, -1.07) on
  // the circle of radius 1.5.
  const float circleAngle = 14 * 2 * kPi / 52 * 1.4f, smallAngle = 2 * kPi / 13 * 0.98f;
  const Vec2 onCircle = 1.5f * Vec2(std::sin(circleAngle), std::cos(circleAngle));
  const std::pair<int, Vec2> twoOfHearts[] = {
      {0, onCircle},
      {2, {1.5f, 1.25f}},
      {3, {0, 0.53f}},
      {25, onCircle},  // in neither table
      {1, 0.6f * Vec2(std::sin(smallAngle), std::cos(smallAngle))}};
  for (const auto& [id, position] : twoOfHearts) {
    SCOPED_TRACE(id);
    Play(id);
    EXPECT_EQ(PlayerStorageMgr::S().forcedWinAnimation(), -1);
    // The checks at 2.9 and 3.1 seconds enclose the end at three, where the callback must come
    // exactly once.
    Wait(2.9f);
    EXPECT_LT(glm::distance(manager->Hearts()[1]->node().LocalPosition(), position), 1e-3f);
    EXPECT_EQ(endings, 0);
    Wait(0.2f);
    EXPECT_EQ(endings, 1);
  }
  // Holds for the last row played, number 1, so that row has to stay at the end.
  EXPECT_EQ(manager->Hearts()[1]->node().Parent()->name, "topRight");
}

TEST_F(WinAniMgrTest, TheCascadeHidesEveryCardAndCleansUp) {
  Play(7);
  Wait(1.6f);
  // The front card of each row is already hidden, yet the end is reported only later.
  for (const auto& row : manager->OrderCards()) EXPECT_FALSE(row.front()->node().ActiveSelf());
  EXPECT_EQ(endings, 0);
  Wait(15);
  EXPECT_EQ(endings, 1);
  EXPECT_THAT(table().node().GetAllInChildren<CardLimit>(), testing::IsEmpty());
}

TEST_F(WinAniMgrTest, AStoppedCascadeNeverCallsBack) {
  Play(7);
  Wait(0.5f);
  manager->Clean();
  Wait(15);
  EXPECT_EQ(endings, 0);
}

TEST_F(WinAniMgrTest, APreparedAnimationEndsOnlyByItsEvent) {
  Play(8);
  Wait(5);
  EXPECT_EQ(endings, 0);
  EXPECT_THAT(table().node().GetAllInChildren<Card>(), testing::IsEmpty());
  // Number 8 creates the prepared animation with index 3. Five seconds alone did not end it; the
  // event does, and removes its node at once.
  Scene::Find("Prepared3")->Require<WinAni3dEvents>().OnAniFinished();
  EXPECT_EQ(endings, 1);
  EXPECT_EQ(Scene::Find("Prepared3"), nullptr);
}

}  // namespace
}  // namespace patience
