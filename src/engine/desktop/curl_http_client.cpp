/*
 * Runs HTTP and file requests side by side on one libcurl multi handle. Send builds a Transfer,
 * which sets up its own easy handle and joins the multi handle, but bytes move only when Poll is
 * called. Poll drops transfers whose owner is gone, lets libcurl work, notes the results and then
 * calls back the finished ones. A transfer stays in the map until it is called back, aborted or
 * orphaned.
 */
#include "engine/desktop/curl_http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/console.h"
#include "engine/io/url.h"

namespace patience {
namespace {

// Callers put "file://" before a path as it is, and a path may hold blanks, "%", "?" or "#".
std::string EscapeFileUrl(const std::string& url) {
  constexpr std::string_view kScheme = "file://";
  if (!url.starts_with(kScheme)) return url;
  // Only the part after the scheme is encoded, so the scheme keeps its own colon and slashes.
  return std::string(kScheme) + PercentEncoded(url.substr(kScheme.size()), "/");
}

}  // namespace

// Pairs libcurl's global set-up with the multi handle, and undoes them in reverse order. It must
// outlive the transfers, which detach from it in their destructors.
class CurlHttpClient::Multi {
 public:
  Multi() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_handle = curl_multi_init();
  }
  Multi(const Multi&) = delete;
  ~Multi() {
    curl_multi_cleanup(m_handle);
    curl_global_cleanup();
  }

  CURLM* Handle() const { return m_handle; }

 private:
  CURLM* m_handle;
};

// One request, from its start until it is called back or dropped.
class CurlHttpClient::Transfer {
 public:
  Transfer(Multi& multi, const Object* owner, const HttpRequest& request, Done done,
           const std::optional<std::filesystem::path>& caFile)
      : m_multi(multi),
        m_hasOwner(owner),
        m_owner(owner),
        m_done(std::move(done)),
        m_keepReply(request.keepReply),
        m_maxReply(request.maxReplyBytes > 0 ? std::min(request.maxReplyBytes, kMaxReplyBytes)
                                             : kMaxReplyBytes) {
    // Lets MarkFinished get from an easy handle back to its Transfer. libcurl keeps this address,
    // so a Transfer must not be copied or moved.
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A request that starts on https cannot be redirected to plain http, and no redirect can lead
    // to a local file.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https") ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    if (caFile) {
      Set(CURLOPT_CAINFO, caFile->c_str());
      // Without this, libcurl could still accept certificates from its default directory beside
      // those in `caFile`.
      Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    Describe(request);
    // A failed start is stored as a result, so the next Poll reports it through the callback like
    // any other failure.
    if (curl_multi_add_handle(multi.Handle(), m_easy) != CURLM_OK) m_result = CURLE_FAILED_INIT;
  }
  Transfer(const Transfer&) = delete;
  ~Transfer() {
    curl_multi_remove_handle(m_multi.Handle(), m_easy);
    curl_easy_cleanup(m_easy);
    // libcurl does not copy the header list, so it is freed only after the easy handle that uses
    // it.
    curl_slist_free_all(m_headers);
  }

  static void MarkFinished(const CURLMsg& message) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message.easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->m_result = message.data.result;
  }

  bool IsFinished() const { return m_result.has_value(); }
  bool IsOrphan() const { return m_hasOwner && !m_owner; }
  std::size_t BytesReceived() const { return m_received; }

  void CallBack() {
    if (m_done && !IsOrphan()) Protect([&] { m_done(TakeResponse()); });
  }

 private:
  static constexpr long kMaxRedirects = 8;
  static constexpr long kOk = 200;
  static constexpr long kFirstErrorStatus = 400;

  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(m_easy, option, value);
  }

  void Describe(const HttpRequest& request) {
    Set(CURLOPT_URL, EscapeFileUrl(request.url).c_str());
    // Rounded up because libcurl takes 0 as no time limit: 0.0004 seconds becomes 1 ms. Zero and
    // negative timeouts do become 0.
    Set(CURLOPT_TIMEOUT_MS, std::lround(std::ceil(std::max(0.f, request.timeoutSeconds) * 1000)));
    if (request.method != "GET") {
      // The size goes first: COPYPOSTFIELDS copies that many bytes at once, so a body may hold
      // null bytes.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
      // The body options make the request a POST; this changes only the verb, as for PUT.
      if (request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    for (const auto& [name, value] : request.headers) {
      m_headers = curl_slist_append(m_headers, fmt::format("{}: {}", name, value).c_str());
    }
    Set(CURLOPT_HTTPHEADER, m_headers);
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    transfer.m_received += count;
    // A reply that is not kept is just counted, and the length limit does not apply to it.
    if (!transfer.m_keepReply) return count;
    // Returning fewer bytes than were offered makes libcurl end the transfer with
    // CURLE_WRITE_ERROR, which TakeResponse reports as too long.
    if (transfer.m_received > transfer.m_maxReply) return 0;
    transfer.m_body.append(bytes, count);
    return count;
  }

  HttpResponse TakeResponse() {
    HttpResponse response{.bytesReceived = m_received};
    if (*m_result != CURLE_OK) {
      const bool tooLong = *m_result == CURLE_WRITE_ERROR;
      response.error = tooLong ? "The reply is too long" : curl_easy_strerror(*m_result);
      return response;
    }
    response.body = std::move(m_body);
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &response.status);
    if (response.status == 0) response.status = kOk;  // a local file has no status
    // An error status such as 404 sets `error` but keeps the body, while a transport failure
    // returns none.
    if (response.status >= kFirstErrorStatus) {
      response.error = fmt::format("HTTP {}", response.status);
    }
    return response;
  }

  Multi& m_multi;
  // Tells a request sent without an owner from one whose owner is gone, since `m_owner` is false
  // for both.
  bool m_hasOwner;
  Ref<const Object> m_owner;
  Done m_done;
  bool m_keepReply;
  std::size_t m_maxReply;
  std::size_t m_received = 0;
  CURL* m_easy = curl_easy_init();
  curl_slist* m_headers = nullptr;
  std::string m_body;
  std::optional<CURLcode> m_result;
};

CurlHttpClient::CurlHttpClient(std::optional<std::filesystem::path> caFile)
    : m_caFile(std::move(caFile)) {}

// Defined here, where Multi and Transfer are complete types, as their unique_ptrs need to delete
// them.
CurlHttpClient::~CurlHttpClient() = default;

HttpClient::RequestId CurlHttpClient::Send(const Object* owner, HttpRequest request, Done done) {
  if (!m_multi) m_multi = std::make_unique<Multi>();
  m_transfers[++m_lastId] =
      std::make_unique<Transfer>(*m_multi, owner, request, std::move(done), m_caFile);
  return m_lastId;
}

void CurlHttpClient::Abort(RequestId id) { m_transfers.erase(id); }

// Answers 0 for an id that is unknown, aborted or already called back.
std::size_t CurlHttpClient::BytesReceived(RequestId id) const {
  const auto found = m_transfers.find(id);
  return found == m_transfers.end() ? 0 : found->second->BytesReceived();
}

void CurlHttpClient::Poll() {
  std::erase_if(m_transfers, [](const auto& entry) { return entry.second->IsOrphan(); });
  if (m_transfers.empty()) return;

  int count = 0;
  curl_multi_perform(m_multi->Handle(), &count);
  while (const CURLMsg* message = curl_multi_info_read(m_multi->Handle(), &count)) {
    if (message->msg == CURLMSG_DONE) Transfer::MarkFinished(*message);
  }

  // A callback may send and abort requests, so each one is looked up afresh.
  std::vector<RequestId> finished;
  for (const auto& [id, transfer] : m_transfers) {
    if (transfer->IsFinished()) finished.push_back(id);
  }
  for (const RequestId id : finished) {
    // Taking the entry out of the map first keeps the transfer alive during its callback, even if
    // that aborts its own id. An id aborted by an earlier callback yields an empty entry and is
    // skipped.
    if (const auto entry = m_transfers.extract(id)) entry.mapped()->CallBack();
  }
}

}  // namespace patience
