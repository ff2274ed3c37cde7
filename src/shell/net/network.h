#pragma once

#include <string>

#include "engine/io/http.h"
#include "framework/singleton.h"

namespace patience {

/// POST requests. Nothing here retries, times out or parses.
class Network : public Published<Network> {
 public:
  using OnNetworkResponse = std::function<void(const HttpResponse&, const std::string& requestId)>;

  /// A request for the caller to send.
  static HttpRequest PostJsonRequest(std::string url, std::string json);
  /// Calls back, if there is a callback, unless this component is gone by then.
  void DoPost(std::string url, std::string data, OnNetworkResponse callback, std::string requestId);
};

}  // namespace patience
