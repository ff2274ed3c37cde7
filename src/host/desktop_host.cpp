/*
 * Acts out on a desktop what the game asks of a phone: it reads remote settings, opens pages,
 * copies shared text and keeps notifications. What happens later goes through two queues, messages
 * in m_outbox and on-screen texts in m_notices. Poll empties both, shows the texts, moves the
 * screen, notifications and ads on, and returns the messages it took at the start.
 */
#include "host/desktop_host.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/io/asset_store.h"
#include "engine/io/localisation.h"
#include "engine/io/url.h"
#include "engine/services.h"

namespace patience {
namespace {

// The game takes its flow from its A/B group, and ignores a short table of changes.
void ForceFlow(HostOptions::Flow flow, HostFile::Values& remote) {
  const bool classic = flow == HostOptions::Flow::Classic;
  remote["08_ABVersionOriginal"] = classic ? "[1.2.4.0:1]" : "[1.2.8.0:1,1.2.8.1:1]";
  remote["08_ABVersionChange"] =
      classic ? "[1.2.8.0:1.2.4.0,1.2.8.1:1.2.4.0]" : "[1.2.4.0:1.2.8.0,1.2.3.0:1.2.8.0]";
}

// A web or mail address that names its host or recipient, and holds no blank or control character.
bool MayOpen(std::string_view address) {
  if (std::ranges::any_of(address, [](unsigned char byte) { return byte <= ' '; })) return false;
  for (const std::string_view scheme : {"http://", "https://", "mailto:"}) {
    if (address.starts_with(scheme))
      return address.find_first_not_of("/?#", scheme.size()) == scheme.size();
  }
  return false;
}

nlohmann::json ParseOrDiscard(const std::string& text) {
  return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace

// m_ads is built from m_options and m_screen, so both must stay declared before it.
DesktopHost::DesktopHost(HostOptions options, DesktopShell& shell)
    : m_options(std::move(options)),
      m_shell(shell),
      m_ads(m_options.file.ads, m_screen, std::bind_front(&DesktopHost::Post, this)) {
  if (m_options.flow) ForceFlow(*m_options.flow, m_options.file.remote);
  Application::eventStorageTrouble->Add(this, &DesktopHost::ShowNotice);
}

std::vector<NativeMessage> DesktopHost::Poll() {
  // What is posted from here on waits for the next frame, and so for a resume asked for with it.
  auto messages = std::exchange(m_outbox, {});
  for (const auto& [text, stays] : std::exchange(m_notices, {})) {
    m_screen.ShowNotice(TrOrSelf(text), stays);
  }
  m_screen.Update();
  DeliverNotifications();
  m_ads.Update();
  return messages;
}

const NativeValue& DesktopHost::Remote(const std::string& key) const {
  // A static empty value lets an unknown key return a reference too; it holds no type that the
  // readers ask for, so they use their fallback.
  static const NativeValue kUnset;
  const auto found = m_options.file.remote.find(key);
  return found == m_options.file.remote.end() ? kUnset : found->second;
}

bool DesktopHost::RemoteBool(const std::string& key, bool fallback) const {
  // A number other than 0 is true; a text, even "true", gives the fallback.
  if (const auto* number = std::get_if<double>(&Remote(key))) return *number != 0;
  const auto* flag = std::get_if<bool>(&Remote(key));
  return flag ? *flag : fallback;
}

float DesktopHost::RemoteFloat(const std::string& key, float fallback) const {
  // A double beyond float's range, such as 1e300, has no defined conversion, so it is clamped
  // first.
  constexpr double kLargest = std::numeric_limits<float>::max();
  if (const auto* number = std::get_if<double>(&Remote(key))) {
    return static_cast<float>(std::clamp(*number, -kLargest, kLargest));
  }
  return ParseFloat(RemoteText(key, "")).value_or(fallback);
}

std::string DesktopHost::RemoteText(const std::string& key, const std::string& fallback) const {
  const auto* text = std::get_if<std::string>(&Remote(key));
  return text ? *text : fallback;
}

void DesktopHost::AskConsent() {
  m_screen.AskConsent([this](bool consent) {
    Post({"onConsentDismissWithResult", consent ? "1" : "0"});
    if (!consent) ShowNotice(Tr("HostConsentRefused"));
  });
}

void DesktopHost::AskNotificationPermission() {
  LeaveAndReturn();
  Post({"onRequestPermissionsResult", "true"});
}

void DesktopHost::Share(const std::string& text, const std::string& address) {
  LeaveAndReturn();
  // Trim removes the blank that joining leaves when the text or the address is empty.
  const bool copied = m_shell.CopyToClipboard(std::string(Trim(text + " " + address)));
  Say(copied ? "HostCopied" : "HostNotCopied");
  Post({"onVeltaShareResult", copied ? "true" : "false"});
}

void DesktopHost::Open(const std::string& address) {
  if (!MayOpen(address)) return Say("HostNoAddress");
  if (!m_shell.OpenAddress(address)) Say("HostNotOpened");
}

void DesktopHost::ShowPrivacyStatement() {
  if (!m_options.file.addresses.privacy.empty()) return Open(m_options.file.addresses.privacy);
  std::error_code error;
  const auto root = std::filesystem::absolute(Assets().Root(), error);
  if (error) return Say("HostNotOpened");
  // The player's language's, or the English one for a language that has none.
  auto file = root / fmt::format(kPrivacyStatementIn, Languages().CurrentLanguageTag());
  if (!std::filesystem::is_regular_file(file, error)) file = root / kPrivacyStatement;
  if (!std::filesystem::is_regular_file(file, error)) return Say("HostNotOpened");
  if (!m_shell.OpenAddress("file://" + PercentEncoded(file.string(), "/"))) Say("HostNotOpened");
}

void DesktopHost::OpenMoreGamesEntry(const std::string& json) {
  // Bad JSON, a value that is no object and a store_url that is missing or no text all become "",
  // which Open turns down with a notice.
  const auto entry = ParseOrDiscard(json);
  const auto address = entry.find("store_url");
  Open(address != entry.end() && address->is_string() ? address->get<std::string>() : "");
}

void DesktopHost::RefreshMoreGames() {
  const auto given = m_options.file.answers.find("getMoreGames");
  if (given == m_options.file.answers.end()) return;
  // An answer read from a host file is a text here, as it was checked against the method table. A
  // list of three entries posts size 3 and caches 3; anything but a list posts 0.
  const auto list = ParseOrDiscard(std::get<std::string>(given->second));
  Post({"moreDidRefresh",
        fmt::format(R"({{"size":{0},"caches":{0}}})", list.is_array() ? list.size() : 0)});
}

void DesktopHost::LeaveAndReturn() {
  if (m_ads.IsPresenting()) return;  // the ad's own pause and resume serve
  Application::RequestPause(true);
  Application::RequestPause(false);
}

void DesktopHost::Say(std::string_view term) { m_notices.emplace_back(Tr(term), false); }

// One that falls due while the player is looking at the game is dropped.
void DesktopHost::DeliverNotifications() {
  // Returning true removes the entry, so each is shown once at most; a pause while an ad is up
  // does not count as being away.
  std::erase_if(m_notifications, [this](const auto& entry) {
    const Notification& notification = entry.second;
    if (notification.due > Time::Wall()) return false;
    if (Application::IsPaused() && !m_ads.IsPresenting()) {
      m_shell.Notify(notification.title.empty() ? kDisplayName : notification.title,
                     notification.body);
    }
    return true;
  });
}

}  // namespace patience
