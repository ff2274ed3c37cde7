#pragma once

#include <map>

#include "engine/io/calendar.h"
#include "engine/io/desktop_shell.h"
#include "engine/io/native_port.h"
#include "host/host_options.h"
#include "host/placeholder_ads.h"

namespace patience {

/// Stands in for a phone's host app: answers every native method, and sends its messages in order
/// in a later frame, never inside a call. It reaches no network. Make it once the engine runs.
class DesktopHost final : public NativePort, public Object {
 public:
  /// `shell` outlives the host.
  DesktopHost(HostOptions options, DesktopShell& shell);

  /// A value of the type that the method answers; none for an unknown one and one without a result.
  static NativeValue ResultOf(std::string_view method);

  NativeValue Call(std::string_view className, std::string_view method,
                   const std::vector<NativeValue>& args) override;
  std::vector<NativeMessage> Poll() override;

  /// Tells the player something that stays on screen until it is closed.
  void ShowNotice(std::string text) { m_notices.emplace_back(std::move(text), true); }
  /// Queues a message for the game.
  void Post(NativeMessage message) { m_outbox.push_back(std::move(message)); }

 private:
  static constexpr const char* kDisplayName = "Patience";
  // Among the assets: the English statement, and that of each other language by its tag.
  static constexpr const char* kPrivacyStatement = "pages/privacy.html";
  static constexpr const char* kPrivacyStatementIn = "pages/privacy.{}.html";

  class Args;
  struct Method;
  struct Notification {
    std::string title;
    std::string body;
    Instant due;
  };

  // The table of native methods, by service (desktop_host_methods.cpp).
  static const Method* FindMethod(std::string_view name);
  static std::vector<Method> DeviceMethods();
  static std::vector<Method> AdMethods();
  static std::vector<Method> ReportingMethods();
  static std::vector<Method> OtherMethods();

  bool RemoteBool(const std::string& key, bool fallback) const;
  float RemoteFloat(const std::string& key, float fallback) const;
  std::string RemoteText(const std::string& key, const std::string& fallback) const;
  const NativeValue& Remote(const std::string& key) const;

  void AskConsent();
  void AskNotificationPermission();
  void Share(const std::string& text, const std::string& address);
  void Open(const std::string& address);
  /// The page that the host file names, else the statement that comes with the game.
  void ShowPrivacyStatement();
  void OpenMoreGamesEntry(const std::string& json);
  void RefreshMoreGames();
  /// As when a system sheet comes and goes: the game expects a pause and a resume.
  void LeaveAndReturn();
  void Say(std::string_view term);
  void DeliverNotifications();

  HostOptions m_options;
  DesktopShell& m_shell;
  HostScreen m_screen;
  PlaceholderAds m_ads;
  std::vector<NativeMessage> m_outbox;
  std::vector<std::pair<std::string, bool>> m_notices;  // not yet shown; whether each stays
  std::map<int, Notification> m_notifications;
  int m_tokensIssued = 0;
};

}  // namespace patience
