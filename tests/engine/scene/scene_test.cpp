/*
 * Drives nodes, components, routines and whole scenes by hand and checks what they did and in
 * which order. A test changes the scene, calls Frame or Wait to let the engine act on it, and then
 * compares the steps logged or the state reached. Much of the work is put off to a later frame, so
 * where Frame stands between two checks is part of what is tested.
 */
#include <malloc.h>

#include "engine/core/console.h"
#include "engine/scene/box_collider.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"
#include "support/engine_test.h"

namespace patience {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Steps = std::vector<std::string>;

// Logs its life-cycle calls and the stages of its routines to a list that it only refers to, so
// the list must outlive it.
class Probe : public Component {
 public:
  explicit Probe(Steps& steps) : m_steps(steps) {}

  // Logs 0 at once, 1 after half a second of scaled time, 2 after another half second of real time
  // in Inner, and 3 once Inner has ended.
  Routine Count() {
    m_steps.push_back("0");
    co_await Seconds(0.5f);
    m_steps.push_back("1");
    co_await Inner();
    m_steps.push_back("3");
  }
  Routine Inner() {
    co_await RealSeconds(0.5f);
    m_steps.push_back("2");
  }

 private:
  void OnCreate() override { m_steps.push_back("create"); }
  void OnEnable() override { m_steps.push_back("enable"); }
  void OnFirstFrame() override { m_steps.push_back("first"); }
  void OnDisable() override { m_steps.push_back("disable"); }
  void OnDestroy() override { m_steps.push_back("destroy"); }

  Steps& m_steps;
};

struct SceneTest : EngineTest {
  // A probe still logs when it is destroyed, and steps is gone before the base class's destructor
  // runs, so the engine has to stop here.
  ~SceneTest() override { Stop(); }
  // Empties the log as it hands it over, so each check sees only the steps since the last one.
  Steps Take() { return std::exchange(steps, {}); }
  Steps steps;
};

TEST_F(SceneTest, LifeCycleWaitsForTheTemplateAndForAnActiveNode) {
  Ref<Node> child;
  const Ref<Node> root = Instantiate([&](Node& parent) -> Node& {
    Node& made = parent.AddChild();
    child = made.AddChild();
    child->Add<Probe>(steps);
    made.SetActive(false);
    // The template is still being built, so not even OnCreate has run yet.
    EXPECT_THAT(steps, IsEmpty());
    return made;
  });
  Frame();
  EXPECT_THAT(Take(), ElementsAre("create"));

  root->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("enable"));
  Frame();
  EXPECT_THAT(Take(), ElementsAre("first"));

  root->Destroy();
  // Destroy takes effect in the next frame: until then the reference holds, and afterwards using
  // it throws.
  EXPECT_TRUE(child);
  Frame();
  EXPECT_THAT(Take(), ElementsAre("disable", "destroy"));
  EXPECT_THROW(child->ChildCount(), std::logic_error);
}

TEST_F(SceneTest, RoutinesNestFollowTheirClockAndEndWithTheirOwner) {
  auto& probe = canvas.AddChild().Add<Probe>(steps);
  Frame();
  Take();
  probe.Run(probe.Count());
  // Stops one frame short of the half second, so the first wait is not over yet.
  Wait(0.5f - kFrameSeconds);
  EXPECT_THAT(Take(), ElementsAre("0"));
  Frame();
  // With the scale at zero scaled time stands still, but Inner waits on the real clock, so 2 and 3
  // still come.
  Time::SetScale(0);
  Wait(0.5f);
  EXPECT_THAT(Take(), ElementsAre("1", "2", "3"));

  Time::SetScale(1);
  probe.Run(probe.Count());
  // The node dies inside its own callback after 0.1 seconds, while Count still waits for 0.5, so 1
  // is never logged.
  probe.Every(0.1f, 0.1f, [&] { probe.node().DestroyNow(); });
  Wait(2);
  EXPECT_THAT(Take(), ElementsAre("0", "disable", "destroy"));
}

TEST_F(SceneTest, AnExceptionIsPublishedWithItsOriginAndTheFrameGoesOn) {
  std::string trace;
  const auto listening = Console::eventMessage->Subscribe(
      [&](const std::string&, const std::string& stack, LogType) { trace = stack; });
  auto& owner = canvas.Add<Component>();
  bool wentOn = false;
  owner.After(0, [] { ThrowDeadReference(); });
  owner.After(0, [&] { wentOn = true; });
  Frame();
  EXPECT_TRUE(wentOn);
  EXPECT_THAT(TakeExceptions(), ElementsAre(testing::StartsWith("std::logic_error: ")));
  EXPECT_THAT(trace, testing::StartsWith("patience::ThrowDeadReference"));
}

TEST_F(SceneTest, ALoadKeepsOnlyPersistentRoots) {
  Scene::AddRoot("Kept").KeepAcrossScenes();
  Scene::Register("next", [](Node& root) { root.AddChild("New"); });
  bool loaded = false;
  Scene::LoadAsync("next", [&] { loaded = Scene::Find("New"); });
  Wait(0.1f);
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(Scene::Find("Kept"));
  // The canvas was not marked to be kept, so the load removed it.
  EXPECT_FALSE(Scene::Find("Canvas"));
}

TEST_F(SceneTest, ReparentingAndCopyingKeepWhatTheyPromise) {
  Node& turned = canvas.AddChild();
  turned.anchoredPosition = {100, 0};
  turned.rotation = 90;
  turned.SetScale(2);
  Node& card = canvas.AddChild("Card");
  card.anchoredPosition = {100, 50};
  card.AddChild("Face").Add<SpriteRenderer>(Sprite("backs/0"), 7);
  card.SetParent(&turned, true);
  // The card lies (0, 50) from its new parent. Turned back by 90 degrees that is (50, 0), and
  // halved for the parent's scale of 2 it is (25, 0); on the screen the card has not moved.
  EXPECT_LT(glm::distance(card.LocalPosition(), {25, 0}), 0.01f);
  EXPECT_LT(glm::distance(Camera::WorldToScreen(card.Position()), {420, 583}), 0.01f);
  EXPECT_FLOAT_EQ(card.scale.x, 0.5f);

  const Node& copy = card.Copy(turned);
  EXPECT_EQ(copy.Position(), card.Position());
  EXPECT_EQ(copy.Require<SpriteRenderer>().sortingOrder, 7);
  EXPECT_NE(&copy.Require<SpriteRenderer>(), &card.Require<SpriteRenderer>());
}

TEST_F(SceneTest, TheTopmostColliderIsTheOneDrawnInFront) {
  std::vector<BoxCollider*> boxes;
  for (const int order : {1, 5, 3}) {
    Node& node = Scene::AddRoot("Box");
    node.Add<SpriteRenderer>(Sprite(), order);
    boxes.push_back(&node.Add<BoxCollider>());
  }
  // The three boxes share one place, so only the sorting order, 1, 5 or 3, decides between them.
  EXPECT_EQ(BoxCollider::TopmostAt({0.4f, 0}), boxes[1]);
  boxes[1]->SetEnabled(false);
  EXPECT_EQ(BoxCollider::TopmostAt({0.4f, 0}), boxes[2]);
  EXPECT_EQ(BoxCollider::TopmostAt({0.6f, 0}), nullptr);
}

// Here nothing is drawn, so the overlay's step never runs: what it listed must go all the same.
TEST_F(SceneTest, ComponentsThatComeAndGoAreNotKeptWhileNothingIsDrawn) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer's allocator keeps its own count";
#endif
  struct Idle : Component {};
  const auto comeAndGo = [&](int times) {
    for (int i = 0; i < times; ++i) {
      Node& node = canvas.AddChild();
      node.Add<Idle>();
      Frame();
      node.Destroy();
    }
    // The last node was only marked for destruction, and this frame carries it out.
    Frame();
  };
  comeAndGo(1000);
  const size_t before = mallinfo2().uordblks;
  comeAndGo(20000);
  // The first thousand rounds let lasting buffers grow before the count is taken. After that, a
  // single 8-byte pointer kept for each of 20000 components would make 160000 bytes, well over the
  // 65536 allowed.
  EXPECT_LT(mallinfo2().uordblks, before + (64 << 10));
}

TEST_F(SceneTest, QuittingStoresEverythingAndTheNextRunStartsAfresh) {
  // The static itself outlives the restart, so the 3 below shows that its value was set back.
  static RunStatic<int> counter{3};
  ++*counter;
  Prefs().SetInt("unsaved", 1);
  Restart();
  EXPECT_EQ(*counter, 3);
  EXPECT_EQ(Prefs().GetInt("unsaved"), 1);
}

}  // namespace
}  // namespace patience
