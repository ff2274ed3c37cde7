#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lab/temp_folder.h"

namespace patience {

/// A real HTTPS peer on the loopback interface, with a certificate of its own that nobody trusts
/// unless told to. A path without a reply answers 404.
///
///     HttpsServer server;  server.Answer("/user/info_data", {.body = R"({"item":2})"});
///     Install("modern", server.HostFile());
class HttpsServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    bool silent = false;  // says nothing for as long as the server lives
  };
  struct Request {
    std::string path;
    std::string contentType;
    std::string body;
  };

  HttpsServer();
  ~HttpsServer();

  void Answer(const std::string& path, Reply reply);
  std::vector<Request> Requests() const;

  /// "https://127.0.0.1:port".
  std::string Address() const;
  std::filesystem::path CaFile() const { return m_folder.Path() / "ca.pem"; }
  /// The text of a host file that names this server and trusts it.
  std::string HostFile() const;

 private:
  struct State;

  TempFolder m_folder;
  std::unique_ptr<State> m_state;
};

}  // namespace patience
