#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/storage/json_data.h"

namespace patience {

/// A player with the game server: this one, a friend, or the sender of a mail.
class VoAccount {
 public:
  virtual ~VoAccount() = default;

  /// From {"uid", "name", "picture"}, the form that `ToJsonData` gives.
  static VoAccount Build(const JsonData& json);
  virtual JsonData ToJsonData() const;

  /// Restores all but the picture from the preferences.
  void ReadOnLocal();
  void SaveOnLocal() const;

  std::string key;  // empty until the player has logged in
  std::string uid;
  std::string name;
  std::string picture;
  double timestamp = 0;  // when the friends were last updated, in unix seconds
  std::vector<VoAccount> friends;
};

/// An account that comes from the social login.
class VoAccountFB : public VoAccount {
 public:
  static constexpr std::string_view PlatformId = "@facebook";

  static std::string FormatUid(std::string userId) { return userId.append(PlatformId); }
  virtual bool IsLogin() const;
  /// The answer comes through `LxVeltaMessenger::eventPlatformFriends`.
  virtual void FetchFriends() const;
};

}  // namespace patience
