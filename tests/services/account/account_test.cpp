/*
 * Tests lives that refill with time, the player's stored record and friends, timers, and native
 * ads under dialogs. The tests write preferences first and then create the objects that read them,
 * so the order matters. Results are read from the objects, from the preferences and from the calls
 * made to the host.
 */
#include "services/account/vo_game_data.h"
#include "services/account/vo_init.h"
#include "services/account/vo_recovery.h"
#include "services/account/vo_timer_mgr.h"
#include "services/ads/banners/vo_native_dlg.h"
#include "services/bridge/lx_velta_messenger.h"
#include "shell/utils.h"
#include "support/hosted_test.h"

namespace patience {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Account : public HostedTest {
 protected:
  // Starts with a next life that was due secondsOverdue ago. Both preferences must be written
  // before VoInit is added.
  VoRecovery& StartWith(int lives, int secondsOverdue) {
    Prefs().SetInt("keyHearts", lives);
    Prefs().SetString("VoGameData", Format(R"({"heartStamp": {0}})",
                                           Utils::GetSystemTimeTicks() - secondsOverdue));
    canvas.Add<VoInit>([](Node& parent) -> Node& { return parent.AddChild(); });
    Frame();
    return *VoRecovery::current();
  }
};

TEST_F(Account, LivesCatchUpAndThenComeOneByOne) {
  const VoRecovery& lives = StartWith(3, 1300);
  // Lives come 300 seconds apart. At 1300 overdue, those due at 0, 300, 600, 900 and 1200 have
  // come, making 3 + 5 = 8, and the next is 1500 - 1300 = 200 away.
  EXPECT_EQ(Prefs().GetInt("keyHearts"), 8);
  EXPECT_EQ(lives.GetCountDown(), 200);
  Pause();
  // The stock holds 10, so two lives are missing: one in 200 seconds and the last in 200 + 300 =
  // 500.
  EXPECT_THAT(TakeCalls(), Contains(HasSubstr("play the games., , 500, 1000)")));
  Resume();
  Wait(202);
  EXPECT_EQ(lives.Times(), 9);
}

TEST_F(Account, ALongAbsenceFillsTheStockAndSpendingRestartsTheClock) {
  VoRecovery& lives = StartWith(3, 1'000'000);
  // The time away would be worth over 3000 lives, but the stock stops at 10. Being full, it needs
  // no notification.
  EXPECT_EQ(lives.Times(), 10);
  Pause();
  EXPECT_THAT(TakeCalls(), Contains(StartsWith("setNotification")).Times(0));
  lives.MinusOne();
  EXPECT_EQ(Prefs().GetInt("keyHearts"), 9);
  EXPECT_EQ(lives.TimeStamp(), Utils::GetSystemTimeTicks() + 300);
}

TEST_F(Account, TheRecordForgetsEarlierDaysAndKeepsFriends) {
  // The stamp of reqs lies far in the past and that of gives is now, so just the first list is
  // dropped.
  Prefs().SetString("VoGameData", Format(R"({"reqs": ["a"], "reqstamp": 5, "gives": ["b"],
                                             "givestamp": {0}})",
                                         DateTime::Now() - DateTime()));
  VoGameData& player = *VoGameData::ShareInstance();
  EXPECT_THAT(player.reqs, IsEmpty());
  EXPECT_THAT(player.gives, ElementsAre("b"));

  player.UpdateFriends();
  Frame();
  EXPECT_FALSE(Prefs().HasKey("VoAccount"));  // the host knows no friends
  player.UpdateFriends();
  LxVeltaMessenger::Receive("onFBFriends", R"([{"id": "7", "picture": {"data": {"url": "u"}}}])");
  // Reading into a fresh object shows that the friends were stored, not merely kept in memory.
  VoAccount stored;
  stored.ReadOnLocal();
  EXPECT_EQ(stored.friends.at(0).uid, VoAccountFB::FormatUid("7"));
  EXPECT_EQ(stored.friends.at(0).picture, "u");
  EXPECT_FALSE(player.IsFriendExpired());
  SetClock(DateTime::Now().AddDays(3));
  EXPECT_TRUE(player.IsFriendExpired());
}

TEST_F(Account, ATimerMayEndItselfAndOthers) {
  auto& timers = canvas.Add<VoTimerMgr>();
  std::string fired;
  const auto older = std::make_shared<VoTimer>(0.1f, true, [&](VoTimer&) { fired += 'a'; });
  timers.AddTimer(older);
  // Ends itself and another timer from within its own callback, while the manager is at work on
  // its timers.
  timers.AddTimer(std::make_shared<VoTimer>(0.35f, false, [&](VoTimer& self) {
    self.Invalid();
    older->Invalid();
    fired += 'b';
  }));
  Wait(1);
  // The repeating timer fires at 0.1, 0.2 and 0.3 before being ended at 0.35; the rest of the
  // second adds nothing.
  EXPECT_EQ(fired, "aaab");
}

class NativeDialog : public HostedTest {};

TEST_F(NativeDialog, KeepsItsAdBackUnderOtherDialogs) {
  struct Holder : VoNativeDlg {
    Holder() {
      rect = {1, 2, 3, 4};
      shouldHideNativeAd = true;
      ++*refs;
    }
  };
  Node& holder = canvas.AddChild().Add<Holder>().node();
  Frame();
  Node& above = canvas.AddChild();
  for (int i = 0; i < 2; ++i) above.AddChild().Add<VoDialog>();
  Frame();
  EXPECT_TRUE(VoNativeDlg::HasNativeAd(true));
  above.DestroyNow();
  holder.DestroyNow();
  // Two dialogs on top and two removals must add a single hide between them, and the ad must not
  // be shown again on the way out.
  EXPECT_THAT(TakeCalls(), ElementsAre("hideNativeAd(false)", "setNativeAdRect(1, 2, 3, 4)",
                                       "showNativeAd(, )", "hideNativeAd(true)"));
}

}  // namespace
}  // namespace patience
