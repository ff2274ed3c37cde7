/*
 * Builds POST requests and sends them through the HTTP service; of the two methods, only
 * PostJsonRequest sets a content type.
 */
#include "shell/net/network.h"

#include "engine/services.h"

namespace patience {

HttpRequest Network::PostJsonRequest(std::string url, std::string json) {
  return {.url = std::move(url),
          .method = "POST",
          .headers = {{"Content-Type", "application/json"}},
          .body = std::move(json)};
}

// The request id is handed back with the response, so one callback can serve several requests.
void Network::DoPost(std::string url, std::string data, OnNetworkResponse callback,
                     std::string requestId) {
  Http().Send(this, {.url = std::move(url), .method = "POST", .body = std::move(data)},
              [callback, requestId](const HttpResponse& response) {
                if (callback) callback(response, requestId);
              });
}

}  // namespace patience
