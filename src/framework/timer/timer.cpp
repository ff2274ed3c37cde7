/*
 * Posts callbacks as pooled items into one of two heaps ordered by due time, and on each update
 * fires those that are past due. `Set` enters an item in a map by id, where `Cancel` finds it, and
 * `OnCacheReset` takes it out. Cancelling only disables an item; it stays in its heap until
 * `FireDue` meets it at the top.
 */
#include "framework/timer/timer.h"

#include "engine/services.h"
#include "framework/log.h"
#include "framework/pools/object_pool.h"

namespace patience::Halvo {

std::shared_ptr<Timer::TimeItem> Timer::TimeItem::Allocate(const Object* owner, Callback callback,
                                                           float delayTime, int repeatCount) {
  auto item = ObjectPool<TimeItem>::S().Allocate();
  item->Set(owner, std::move(callback), delayTime, repeatCount);
  return item;
}

Timer::TimeItem* Timer::TimeItem::GetTimeItemByID(int id) {
  const auto found = s_TimeItemMap->find(id);
  return found == s_TimeItemMap->end() ? nullptr : found->second.get();
}

void Timer::TimeItem::RegisterActiveTimeItem(TimeItem& item) {
  item.m_ID = ++*s_NextID;
  s_TimeItemMap->emplace(item.m_ID, item.shared_from_this());
}

void Timer::TimeItem::UnRegisterActiveTimeItem(TimeItem& item) {
  // The id becomes `kNone`, which no registered item has, so a second call erases nothing.
  s_TimeItemMap->erase(std::exchange(item.m_ID, kNone));
}

void Timer::TimeItem::Set(const Object* owner, Callback callback, float delayTime,
                          int repeatCount) {
  m_CallbackTick = 0;
  m_owner = owner;
  m_Callback = std::move(callback);
  m_DelayTime = std::max(delayTime, 0.f);
  m_RepeatCount = repeatCount;
  RegisterActiveTimeItem(*this);
}

void Timer::TimeItem::OnTimeTick() {
  // Called through a copy: the callback may cancel its own timer.
  if (const Callback callback = m_Callback) callback(++m_CallbackTick);
  // A count of 3 goes to 2, 1, 0, and the third firing is the last; `kForever` is negative and
  // never counts down.
  if (m_RepeatCount > 0) --m_RepeatCount;
}

void Timer::TimeItem::Cancel() {
  m_IsEnable = false;
  // Releases what the callback captured now, as the item itself may stay in the heap for long.
  m_Callback = nullptr;
}

void Timer::TimeItem::Recycle2Cache() { ObjectPool<TimeItem>::S().Recycle(shared_from_this()); }

void Timer::TimeItem::OnCacheReset() {
  m_Callback = nullptr;
  m_CallbackTick = m_HeapIndex = 0;
  m_IsEnable = true;
  UnRegisterActiveTimeItem(*this);
}

int Timer::Post(Heap& heap, double now, std::shared_ptr<TimeItem> item) {
  item->set_sortScore(now + item->DelayTime());
  heap.Insert(item);
  return item->id();
}

int Timer::Post2Scale(const Object* owner, Callback callback, float delay, int repeat) {
  return Post(m_ScaleTimeHeap, m_CurrentScaleTime,
              TimeItem::Allocate(owner, std::move(callback), delay, repeat));
}

int Timer::Post2Really(const Object* owner, Callback callback, float delay, int repeat) {
  return Post(m_UnScaleTimeHeap, m_CurrentUnScaleTime,
              TimeItem::Allocate(owner, std::move(callback), delay, repeat));
}

int Timer::Post2Really(const Object* owner, Callback callback, DateTime toTime) {
  // Truncation goes toward zero: a time 0.4 seconds ago gives 0 and no warning, one 3.5 seconds
  // ago gives -3, which is logged and then raised to 0 by `Set`.
  const double seconds = std::trunc(toTime - DateTime::Now());
  if (seconds < 0) Log::w("Timer Set Pass Time...");
  return Post2Really(owner, std::move(callback), static_cast<float>(seconds));
}

bool Timer::Cancel(int id) {
  TimeItem* item = TimeItem::GetTimeItemByID(id);
  if (item) item->Cancel();
  return item != nullptr;
}

void Timer::OnSingletonInit() {
  ResetMgr();
  StartMgr();
}

void Timer::ResetMgr() {
  m_UnScaleTimeHeap.Clear();
  m_ScaleTimeHeap.Clear();
}

void Timer::StartMgr() {
  m_CurrentUnScaleTime = Time::RealNow();
  m_CurrentScaleTime = Time::Now();
}

void Timer::UpdateMgr() {
  // Both clocks are read before any callback runs, so a timer posted by a callback counts from
  // this frame's reading.
  StartMgr();
  FireDue(m_UnScaleTimeHeap, m_CurrentUnScaleTime);
  FireDue(m_ScaleTimeHeap, m_CurrentScaleTime);
}

void Timer::FireDue(Heap& heap, double now) {
  while (const auto item = heap.Top()) {
    // An item due exactly now waits. Otherwise a repeating timer with zero delay, posted again at
    // `now`, would keep this loop running forever. A disabled item is dropped without waiting for
    // its due time.
    if (item->IsEnabled() && item->sortScore() >= now) return;
    // Popped before the callback, which may post into this heap and change its top; `item` keeps
    // the object alive meanwhile.
    heap.Pop();
    if (item->IsEnabled()) item->OnTimeTick();
    // Asked again because the callback may have cancelled the timer or destroyed its owner.
    if (item->IsEnabled() && item->NeedRepeat()) {
      // The next delay runs from this frame, not from the old due time: a 1 second timer due at
      // 5.0 but fired at 5.02 is next due at 6.02.
      Post(heap, now, item);
    } else {
      item->Recycle2Cache();
    }
  }
}

}  // namespace patience::Halvo
