#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "services/account/vo_account.h"

namespace patience {

/// The player's record with the online services: the account and its friends, today's requests and
/// gifts, and the lives that `VoRecovery` refills. Stamps are unix seconds.
class VoGameData : public Object {
 public:
  using OnFriendsUpdate = Event<const VoAccount&>;

  /// Null only when first asked for while the app quits.
  static VoGameData* ShareInstance();

  /// Reads the stored record. What was shared, asked for or given before today is forgotten.
  VoGameData();

  int Hearts() const;
  void SetHearts(int value);
  double HeartStamp() const { return heartStamp; }
  void SetHeartStamp(double value);

  // The providers and listeners of `VoRecovery`.
  int GetTimes() const { return Hearts(); }
  double GetNextTimeStamp() const { return heartStamp; }
  void OnTimesChanged(int to) { SetHearts(to); }
  void OnNextTimeStampChanged(double to) { SetHeartStamp(to); }

  bool IsLogin() const;
  bool IsFriendExpired() const;
  /// Fetches the friends, but only while there are none.
  void UpdateFriends();

  bool loginRewards = false;
  bool shareRewards = false;
  double reqstamp = 0;
  double givestamp = 0;
  double sharestamp = 0;
  std::vector<std::string> reqs;
  std::vector<std::string> gives;
  std::vector<std::string> promotions;
  VoAccountFB account;
  OnFriendsUpdate eventFriendsUpdate;

 private:
  void OnFriends(const std::string& json);

  double heartStamp = 0;
};

}  // namespace patience
