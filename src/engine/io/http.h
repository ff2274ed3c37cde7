#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace patience {

struct HttpRequest {
  std::string url;  // http, https or file
  std::string method = "GET";
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  float timeoutSeconds = 0;       // 0: none
  bool keepReply = true;          // else its bytes are only counted
  std::size_t maxReplyBytes = 0;  // a longer reply fails; 0: the client's own bound
};

struct HttpResponse {
  long status = 0;  // 0 when no answer came
  std::string body;
  std::string error;  // empty on success; set for a transport failure and a status from 400 on
  std::size_t bytesReceived = 0;

  bool IsTransportError() const { return !error.empty() && status == 0; }
};

/// Requests that never block a frame. Certificates are always verified.
class HttpClient {
 public:
  using RequestId = std::uint64_t;
  using Done = std::function<void(const HttpResponse&)>;

  virtual ~HttpClient() = default;

  /// Starts a request. `done` runs in a later frame, unless `owner` is gone by then.
  virtual RequestId Send(const Object* owner, HttpRequest request, Done done) = 0;
  /// Drops a request without calling back; an unknown id is ignored.
  virtual void Abort(RequestId id) = 0;
  /// The bytes of the answer's body so far; 0 for an unknown id.
  virtual std::size_t BytesReceived(RequestId id) const = 0;
  virtual bool IsBusy() const = 0;
  /// Moves the requests on and calls back the finished ones. The engine does so every frame.
  virtual void Poll() = 0;
};

}  // namespace patience
