#pragma once

#include <functional>
#include <unordered_map>

#include "engine/io/calendar.h"
#include "framework/cache_able.h"
#include "framework/singleton.h"
#include "framework/timer/binary_heap.h"

namespace patience::Halvo {

template <class T>
using Run = std::function<void(T)>;

/// Delayed and repeating callbacks with ids, on the game clock (`Post2Scale`) or the real-time
/// clock (`Post2Really`). A callback gets its tick count, from 1. A timer fires in the first frame
/// whose reading is past its due time, outlives scene loads, and never fires after its owner is
/// gone. Ids are positive and never reused, so a stale one, or -1, may be cancelled.
class Timer final : public TMonoSingleton<Timer> {
 public:
  static constexpr std::string_view kAbsolutePath = "[Tools]/Timer";
  static constexpr int kNone = -1;
  static constexpr int kForever = -1;

  using Callback = Halvo::Run<int>;

  class TimeItem final : public ICacheAble, public std::enable_shared_from_this<TimeItem> {
   public:
    static std::shared_ptr<TimeItem> Allocate(const Object* owner, Callback callback,
                                              float delayTime, int repeatCount);
    static TimeItem* GetTimeItemByID(int id);

    void Set(const Object* owner, Callback callback, float delayTime, int repeatCount);
    void OnTimeTick();
    void Cancel();
    void Recycle2Cache();
    void OnCacheReset() override;

    int id() const { return m_ID; }
    bool IsEnabled() const { return m_IsEnable && m_owner; }
    bool NeedRepeat() const { return m_RepeatCount != 0; }
    float DelayTime() const { return m_DelayTime; }
    double sortScore() const { return m_SortScore; }
    void set_sortScore(double dueTime) { m_SortScore = dueTime; }
    void set_heapIndex(int index) { m_HeapIndex = index; }

   private:
    static void RegisterActiveTimeItem(TimeItem& item);
    static void UnRegisterActiveTimeItem(TimeItem& item);

    static inline RunStatic<int> s_NextID;
    static inline RunStatic<std::unordered_map<int, std::shared_ptr<TimeItem>>> s_TimeItemMap;

    Ref<const Object> m_owner;
    Callback m_Callback;
    float m_DelayTime = 0;
    double m_SortScore = 0;  // a float would lose whole frames within a few days
    int m_RepeatCount = 0;
    int m_CallbackTick = 0;
    int m_HeapIndex = 0;
    int m_ID = kNone;
    bool m_IsEnable = true;
  };

  /// `repeat` firings, or `kForever`; 0 fires once.
  int Post2Scale(const Object* owner, Callback callback, float delay, int repeat = 1);
  int Post2Really(const Object* owner, Callback callback, float delay, int repeat = 1);
  /// Once, after the whole seconds that are left until a local time.
  int Post2Really(const Object* owner, Callback callback, DateTime toTime);
  /// Whether the id was that of a timer not yet dropped.
  bool Cancel(int id);

  double currentScaleTime() const { return m_CurrentScaleTime; }
  double currentUnScaleTime() const { return m_CurrentUnScaleTime; }

  void OnSingletonInit() override;
  void ResetMgr();
  void StartMgr();
  void UpdateMgr();

 private:
  using Heap = BinaryHeap<TimeItem>;
  static constexpr int kInitialSlots = 128;

  void OnFrame() override { UpdateMgr(); }
  void OnQuit() override { isApplicationQuit = true; }

  static int Post(Heap& heap, double now, std::shared_ptr<TimeItem> item);
  static void FireDue(Heap& heap, double now);

  Heap m_UnScaleTimeHeap{kInitialSlots, eBinaryHeapSortMode::kMin};
  Heap m_ScaleTimeHeap{kInitialSlots, eBinaryHeapSortMode::kMin};
  double m_CurrentUnScaleTime = -1;
  double m_CurrentScaleTime = -1;
};

}  // namespace patience::Halvo
