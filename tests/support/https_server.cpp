/*
 * Runs a small HTTPS server on a thread of its own and answers each path with the reply a test has
 * set. The constructor makes a key and a certificate, writes the certificate to the CA file and
 * returns once the server is running. Handlers and test threads share the replies and the request
 * log under one mutex.
 */
#include "support/https_server.h"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/pem.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace patience {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Issuer and subject are the same name, so the certificate can serve as its own CA. The address is
// also given as an alternative name, where clients look when they check an IP address. Signing
// comes last because the signature covers all the fields set before it.
Owned<X509> SelfSigned(EVP_PKEY* key) {
  constexpr long kHour = 3600;
  Owned<X509> certificate(X509_new(), &X509_free);
  X509* const x509 = certificate.get();
  X509_set_version(x509, X509_VERSION_3);
  // Valid from an hour ago to an hour from now.
  X509_gmtime_adj(X509_getm_notBefore(x509), -kHour);
  X509_gmtime_adj(X509_getm_notAfter(x509), kHour);
  X509_set_pubkey(x509, key);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(kLoopback), -1, -1, 0);
  X509_set_issuer_name(x509, X509_get_subject_name(x509));
  const Owned<X509_EXTENSION> address(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"),
      &X509_EXTENSION_free);
  X509_add_ext(x509, address.get(), -1);
  X509_sign(x509, key, EVP_sha256());
  return certificate;
}

}  // namespace

// The order of the members matters: the certificate needs the key, the server needs both, and the
// port comes from binding the server.
struct HttpsServer::State {
  Owned<EVP_PKEY> key{EVP_EC_gen("P-256"), &EVP_PKEY_free};
  Owned<X509> certificate = SelfSigned(key.get());
  httplib::SSLServer server{certificate.get(), key.get()};
  int port = server.bind_to_any_port(kLoopback);
  std::thread thread;

  std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  std::map<std::string, Reply> replies;
  std::vector<Request> requests;

  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back({request.path, request.get_header_value("Content-Type"), request.body});
    const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{404};
    // Waiting releases the mutex, so other requests, Answer() and Requests() go on meanwhile. The
    // reply was copied above, so a later Answer() does not change it.
    if (reply.silent) stopped.wait(lock, [this] { return stopping; });
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
  }
};

HttpsServer::HttpsServer() : m_state(std::make_unique<State>()) {
  const Owned<BIO> file(BIO_new_file(CaFile().c_str(), "w"), &BIO_free_all);
  if (m_state->port < 0 || !PEM_write_bio_X509(file.get(), m_state->certificate.get())) {
    throw std::runtime_error("the test server cannot start");
  }
  httplib::SSLServer& server = m_state->server;
  const auto serve = std::bind_front(&State::Serve, m_state.get());
  // One request per connection, so no idle connection keeps a worker thread busy.
  server.Get(".*", serve).Post(".*", httplib::Server::Handler(serve)).set_keep_alive_max_count(1);
  m_state->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

HttpsServer::~HttpsServer() {
  {
    // Silent handlers must be woken before the join below, which would otherwise wait for them
    // forever. Setting the flag under the mutex keeps a handler from missing it between its check
    // and its sleep.
    const std::lock_guard lock(m_state->mutex);
    m_state->stopping = true;
  }
  m_state->stopped.notify_all();
  m_state->server.stop();
  m_state->thread.join();
}

void HttpsServer::Answer(const std::string& path, Reply reply) {
  const std::lock_guard lock(m_state->mutex);
  m_state->replies[path] = std::move(reply);
}

std::vector<HttpsServer::Request> HttpsServer::Requests() const {
  const std::lock_guard lock(m_state->mutex);
  return m_state->requests;
}

std::string HttpsServer::Address() const {
  return fmt::format("https://{}:{}", kLoopback, m_state->port);
}

std::string HttpsServer::HostFile() const {
  return fmt::format(R"({{"server": "{}", "ca_file": "{}"}})", Address(), CaFile().string());
}

}  // namespace patience
