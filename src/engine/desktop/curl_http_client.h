#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "engine/io/http.h"

namespace patience {

/// HTTP through libcurl's multi interface. A run without requests never initialises libcurl.
class CurlHttpClient final : public HttpClient {
 public:
  /// A longer answer ends as a transport failure, as does one longer than its request allows.
  static constexpr std::size_t kMaxReplyBytes = 16 << 20;

  /// `caFile` holds the certificates to trust in place of the system's.
  explicit CurlHttpClient(std::optional<std::filesystem::path> caFile = std::nullopt);
  ~CurlHttpClient() override;

  RequestId Send(const Object* owner, HttpRequest request, Done done) override;
  void Abort(RequestId id) override;
  std::size_t BytesReceived(RequestId id) const override;
  bool IsBusy() const override { return !m_transfers.empty(); }
  void Poll() override;

 private:
  class Multi;
  class Transfer;

  std::optional<std::filesystem::path> m_caFile;
  std::unique_ptr<Multi> m_multi;  // declared first: the transfers leave it when they end
  std::map<RequestId, std::unique_ptr<Transfer>> m_transfers;
  RequestId m_lastId = 0;
};

}  // namespace patience
