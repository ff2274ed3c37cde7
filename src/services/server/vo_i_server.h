#pragma once

#include <optional>
#include <string>

#include "data/storage/json_data.h"
#include "engine/core/event.h"
#include "engine/io/http.h"
#include "framework/singleton.h"

namespace patience {

/// The client of the game server (docs/host.md has the protocol). Each request returns at once and
/// ends, in a later frame, in one raising of its event, unless this component is gone by then.
/// Requests may overlap; none is retried.
class VoIServer : public Published<VoIServer> {
 public:
  using Error = std::optional<std::string>;
  /// (the reply, null after an error or an empty body; the error; the body that was sent).
  using OnServerResponse = Event<const JsonData&, const Error&, const JsonData&>;
  using OnKeyInvalid = Event<>;
  using OnSpeedTestConnect = Event<>;
  /// (success, the HTTP status of a failure, its error).
  using OnSpeedTestResponse = Event<bool, long, const Error&>;

  void QueryRewards();
  void GetRewards(int rewardId);
  void ReadMail();
  void SendMail(const JsonData& data);
  void DeleteMail(const JsonData& data);
  void SetName(const JsonData& data);
  void AuthFacebook(const std::string& uid, const std::string& token);
  /// Downloads and discards a file, in place of any test that still runs.
  void SpeedTest(std::string url);

  /// A few times the longest good reply, a mail box of some hundred mails. A longer reply ends as a
  /// transport error.
  static constexpr std::size_t kMaxReplyBytes = 256 << 10;

  float requestTimeout = 60;  // seconds

  OnServerResponse eventAuthFacebook, eventMail, eventSendMail, eventDeleteMail, eventSetName,
      eventRewardData, eventGetRewards, eventUserSaveData;
  OnKeyInvalid eventKeyInvalid;
  /// The first bytes of a speed test have come.
  OnSpeedTestConnect eventSpeedTestConnect;
  OnSpeedTestResponse eventSpeedTestResponse;

 private:
  void OnFrame() override;

  void PostAsPlayer(std::string_view path, JsonData body, const OnServerResponse& event);
  void Post(std::string_view path, const JsonData& body, const OnServerResponse& event);
  void NoteSpeedTestConnected();
  void OnSpeedTestDone(const HttpResponse& response);

  std::optional<HttpClient::RequestId> m_speedTestWebRequest;
  bool m_speedTestIsConnected = false;
};

}  // namespace patience
