/*
 * Sends the game's requests to its server as JSON posts and raises each request's event with the
 * sorted outcome. The public calls differ only in path, body and event; those made for the player
 * go through PostAsPlayer, which adds the device id, and all end in Post. The speed test runs
 * apart from these, with its own request id and a flag that OnFrame and the completion handler
 * share.
 */
#include "services/server/vo_i_server.h"

#include <nlohmann/json.hpp>

#include "data/storage/json_helper.h"
#include "engine/services.h"
#include "services/bridge/wn_jni.h"
#include "services/service_settings.h"
#include "shell/net/network.h"

namespace patience {
namespace {

constexpr float kSpeedTestTimeout = 180;
constexpr std::string_view kSecureScheme = "https://";

// At most one of the two is set. Neither is set after an empty body, which counts as success.
struct Outcome {
  JsonData result;
  VoIServer::Error error;
};

// A transport error wins over whatever body came with it. A reply such as {"err": "busy"} yields
// the error "busy" and a null result, so listeners never get a refused reply as data.
Outcome Classify(const HttpResponse& response) {
  if (!response.error.empty()) return {.error = response.error};
  if (response.body.empty()) return {};
  JsonData reply = JsonHelper::ToObject(response.body);
  if (reply.is_null()) return {.error = "JsonException"};
  if (auto error = JsonHelper::FindString(reply, "err")) return {.error = std::move(error)};
  return {.result = std::move(reply)};
}

// Lets a refusal that is known at once still arrive in a later frame, as a real answer does, so no
// event is raised inside the caller's own call.
Routine CallNextFrame(Action call) {
  co_await NextFrame();
  call();
}

}  // namespace

void VoIServer::QueryRewards() { PostAsPlayer("/user/info_data", nullptr, eventRewardData); }

void VoIServer::GetRewards(int rewardId) {
  Post("/user/get_reward", {{"uid", WnJni::GetDeviceId()}, {"id", rewardId}}, eventGetRewards);
}

void VoIServer::ReadMail() { PostAsPlayer("/user/mail", nullptr, eventMail); }

void VoIServer::SendMail(const JsonData& data) {
  PostAsPlayer("/user/send_mail", data, eventSendMail);
}

void VoIServer::DeleteMail(const JsonData& data) {
  PostAsPlayer("/user/del_mail", data, eventDeleteMail);
}

void VoIServer::SetName(const JsonData& data) {
  PostAsPlayer("/user/set_name", data, eventSetName);
}

void VoIServer::AuthFacebook(const std::string& uid, const std::string& token) {
  Post("/_auth/facebook", {{"uid", uid}, {"token", token}}, eventAuthFacebook);
}

// `body` is a copy, so the caller's data stays unchanged. Null or another non-object becomes an
// empty object, and a "uid" already present is overwritten.
void VoIServer::PostAsPlayer(std::string_view path, JsonData body, const OnServerResponse& event) {
  if (!body.is_object()) body = JsonData::object();
  body["uid"] = WnJni::GetDeviceId();
  Post(path, body, event);
}

void VoIServer::Post(std::string_view path, const JsonData& body, const OnServerResponse& event) {
  // The event is held by reference and must outlive the request, so pass only this component's
  // members. The body is copied because the caller's may be gone when the answer comes.
  const auto answer = [&event, body](const HttpResponse& response) {
    const Outcome outcome = Classify(response);
    event.Raise(outcome.result, outcome.error, body);
  };
  const std::string server = service_settings::ServerAddress();
  // A remote value may set the address too; the player's id goes to an https origin or nowhere.
  if (!server.starts_with(kSecureScheme)) {
    const std::string error = server.empty() ? "No server is set" : "The server is not https";
    Run(CallNextFrame([answer, error] { answer({.error = error}); }));
    return;
  }
  HttpRequest request =
      Network::PostJsonRequest(Format("{0}{1}", server, path), JsonHelper::ToJson(body));
  // Read at sending, so a new timeout affects later requests only.
  request.timeoutSeconds = requestTimeout;
  request.maxReplyBytes = kMaxReplyBytes;
  Http().Send(this, std::move(request), answer);
}

void VoIServer::SpeedTest(std::string url) {
  // Without the abort, the old test's end would clear the id of the new one.
  if (m_speedTestWebRequest) Http().Abort(*m_speedTestWebRequest);
  m_speedTestIsConnected = false;
  m_speedTestWebRequest = Http().Send(
      this, {.url = std::move(url), .timeoutSeconds = kSpeedTestTimeout, .keepReply = false},
      std::bind_front(&VoIServer::OnSpeedTestDone, this));
}

// Polls for the first bytes, so the connection is noticed while the download is still running.
void VoIServer::OnFrame() {
  if (m_speedTestWebRequest && Http().BytesReceived(*m_speedTestWebRequest) > 0) {
    NoteSpeedTestConnected();
  }
}

// The exchange sets the flag and returns its old value, so the event is raised once per test
// though two places call this.
void VoIServer::NoteSpeedTestConnected() {
  if (!std::exchange(m_speedTestIsConnected, true)) eventSpeedTestConnect.Raise();
}

void VoIServer::OnSpeedTestDone(const HttpResponse& response) {
  // Cleared before the events are raised, so a listener may start the next test at once; clearing
  // it afterwards would lose that test's id.
  m_speedTestWebRequest.reset();
  if (response.bytesReceived > 0) NoteSpeedTestConnected();  // it may all come within one frame
  m_speedTestIsConnected = false;
  if (response.error.empty()) {
    eventSpeedTestResponse.Raise(true, 0, std::nullopt);
  } else {
    eventSpeedTestResponse.Raise(false, response.status, response.error);
  }
}

}  // namespace patience
