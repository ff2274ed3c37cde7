/*
 * Tests the framework layer on a running engine: the event bus, singletons, timers, pools, the
 * message queue and the logger. Callbacks note numbers in a shared list, and the order in that
 * list shows who was called and when. Several of these services are singletons reached through
 * S(), so a test works on the same instance as the code it calls.
 */
#include "framework/diagnostics/debug_logger.h"
#include "framework/event_system.h"
#include "framework/log.h"
#include "framework/pools/game_object_pool_mgr.h"
#include "framework/pools/object_pool.h"
#include "framework/pqueue.h"
#include "framework/timer/timer.h"
#include "lab/temp_folder.h"
#include "support/engine_test.h"

namespace patience::Halvo {
namespace {

using testing::ElementsAre;

struct FrameworkTest : EngineTest {
  std::vector<int> heard;
  // The callback takes whatever arguments it is given and ignores them, so it fits timers whether
  // or not they pass a tick.
  auto Note(int what) {
    return [this, what](auto...) { heard.push_back(what); };
  }
};

struct Listener : Object {
  Action act;
  int calls = 0;
  void recv() {
    // Counted before the action runs, so a call whose action throws is counted too.
    ++calls;
    if (act) act();
  }
};

TEST_F(FrameworkTest, TheBusWalksItsLiveListAndRefusesDuplicates) {
  constexpr auto kKey = eGameMessage::Move;
  auto& bus = EventSystem::S();
  std::string warning;
  const auto log = Console::eventMessage->Subscribe(
      [&](const std::string& text, const std::string&, LogType) { warning = text; });
  Listener first, removed, last, late;
  EXPECT_FALSE(Send(kKey));
  for (Listener* listener : {&first, &removed, &last}) Listen(kKey, listener, &Listener::recv);
  EXPECT_FALSE(Listen(kKey, &last, &Listener::recv));
  EXPECT_EQ(warning, "Already Register Same Event:Move");

  // The first listener changes the list while it is being walked: it takes out itself and the
  // next, and adds one at the end. The walk sees this at once, so "removed" is never called and
  // "late" already hears the first message.
  first.act = [&] {
    bus.UnRegister(kKey, &first, &Listener::recv);
    bus.UnRegister(kKey, &removed, &Listener::recv);
    Listen(kKey, &late, &Listener::recv);
  };
  Send(kKey, 1);
  Send(kKey, 2);
  EXPECT_THAT((std::vector{first.calls, removed.calls, last.calls, late.calls}),
              ElementsAre(1, 0, 2, 2));

  last.act = [] { throw std::runtime_error("fault"); };
  EXPECT_THROW(Send(kKey), std::runtime_error);
  // The exception leaves Send at "last", so "late", which comes after it, does not hear this
  // message.
  EXPECT_EQ(late.calls, 2);
}

struct Pathless : TMonoSingleton<Pathless> {};

TEST_F(FrameworkTest, ComponentSingletonsReturnToTheirPlaceUntilTheAppQuits) {
  EXPECT_EQ(Pathless::S().node().name, "Singleton of Pathless");
  const Ref<Timer> first = Timer::S();
  const Node* tools = first->node().Parent();
  first->Reset();
  // Reset destroyed the timer, so the next S() has to make a new one, under the same parent as
  // before.
  EXPECT_FALSE(first);
  EXPECT_EQ(Timer::S().node().Parent(), tools);
  EXPECT_EQ(tools->name, "[Tools]");
  MonoSingleton::isApplicationQuit = true;
  // Once the application quits, TryS gives null.
  EXPECT_EQ(GameObjectPoolMgr::TryS(), nullptr);
}

TEST_F(FrameworkTest, TimersCountTicksOnTheirOwnClockAndDieWithTheirOwner) {
  auto& timer = Timer::S();
  const int thrice = timer.Post2Scale(
      &canvas, [&](int tick) { heard.push_back(tick); }, 1, 3);
  timer.Post2Really(&canvas, Note(10), 2, 0);
  timer.Post2Really(&canvas, Note(20), DateTime::Now().AddSeconds(1.9));
  const int cancelled = timer.Post2Scale(&canvas, Note(-1), 0.5f, Timer::kForever);
  // The owner is a temporary that dies at the end of this line, so its timer must never fire.
  timer.Post2Scale(&*std::make_unique<Object>(), Note(-2), 0);
  EXPECT_TRUE(timer.Cancel(cancelled));
  Time::SetScale(0);
  Wait(1.2f);
  // Scaled time stands still, so only a timer on the real clock can have fired.
  EXPECT_THAT(heard, ElementsAre(20));
  Wait(1);
  Time::SetScale(1);
  Wait(5);
  EXPECT_THAT(heard, ElementsAre(20, 10, 1, 2, 3));
  // A timer that has run out, one already cancelled and an id that was never given are refused
  // alike.
  for (const int stale : {thrice, cancelled, -1}) EXPECT_FALSE(timer.Cancel(stale));
}

TEST_F(FrameworkTest, ManyTimersFireInOrderAndAZeroDelayWaitsAFrame) {
  auto& timer = Timer::S();
  // As 37 and 50 share no factor, i * 37 % 50 gives each number from 0 to 49 once, out of order.
  // The number is also the delay in milliseconds, so a sorted list means the timers fired by due
  // time, even where several fell in one frame.
  for (int i = 0; i < 50; ++i) timer.Post2Scale(&canvas, Note(i * 37 % 50), i * 37 % 50 * 1e-3f);
  Wait(0.1f);
  EXPECT_EQ(heard.size(), 50u);
  EXPECT_TRUE(std::ranges::is_sorted(heard));

  heard.clear();
  // A delay below zero with endless repeats fires once a frame; firing again within the same frame
  // would never end.
  timer.Post2Scale(&canvas, Note(1), -1, Timer::kForever);
  Frame();
  Frame();
  EXPECT_THAT(heard, ElementsAre(1, 1));
}

TEST_F(FrameworkTest, APoolHidesWhatItKeepsAndDestroysWhatItCannot) {
  const auto pool = GameObjectPoolMgr::S().CreatePool(
      "Cards", [](Node& parent) -> Node& { return parent.AddChild(); }, 2, 8, &UIPoolStrategy::S());
  EXPECT_EQ(Scene::Find("Cards")->ChildCount(), 2);
  const std::vector<Ref<Node>> taken{pool->Allocate(), pool->Allocate(), pool->Allocate()};
  EXPECT_EQ(taken[0]->layer, 5);
  // The pool keeps two, so the third node handed back is destroyed, as the check after the next
  // frame shows.
  for (const auto& object : taken) pool->Recycle(object.Get());
  Frame();
  EXPECT_FALSE(taken[2]);
  EXPECT_EQ(taken[0]->layer, 10);
  // A kept node is hidden by its layer, 10 in place of 5, and stays active.
  EXPECT_TRUE(taken[0]->IsActive());
  // The node kept last is handed out first.
  EXPECT_EQ(pool->Allocate(), taken[1].Get());

  auto& items = ObjectPool<Timer::TimeItem>::S();
  const auto item = items.Allocate();
  EXPECT_TRUE(items.Recycle(item));
  // Were an item taken back twice, two callers could later be given the same one.
  EXPECT_FALSE(items.Recycle(item));
}

TEST_F(FrameworkTest, TheQueueGoesByPriorityThenArrival) {
  Ts::PQueue queue;
  queue.eventMessage.Add(&canvas, [&](Ts::PQueue& from, Ts::PQMessage& message) {
    heard.push_back(message.id);
    // Sent while message 1 is being handled, this one has the highest number, so it goes ahead of
    // those already waiting.
    if (message.id == 1) from.EnQueue({5, 1000});
    message.handled = true;
  });
  for (const auto& message : {Ts::PQMessage{1, 999}, {2, 300}, {3, 301}, {4, 300}})
    queue.EnQueue(message);
  while (queue.DeQueue()) {
  }
  // Higher numbers go first: 1000 for message 5, then 301 for 3. Messages 2 and 4 both have 300
  // and keep their order of arrival.
  EXPECT_THAT(heard, ElementsAre(1, 5, 3, 2, 4));
}

TEST_F(FrameworkTest, TheLoggerKeepsErrorsOnlyAndTheLastLinesOfThem) {
  const TempFolder folder;
  DebugLogger::S().InitDebuggerLog(folder.Path(), true, true);
  Log::w("quiet");
  for (int i = 0; i < 25; ++i) Log::e("fault {0}", i);
  Frame();
  EXPECT_EQ(DebugLogger::ScreenLines().size(), 21u);
  // The newest fault stands at index 19, so at most twenty of the 25 are on the screen, while the
  // file still begins with the first.
  EXPECT_EQ(DebugLogger::ScreenLines()[19], "fault 24");
  EXPECT_THAT(*ReadWholeFile(folder.Path() / "outLog.txt"),
              testing::StartsWith("fault 0\nfault 1\n"));
}

}  // namespace
}  // namespace patience::Halvo
