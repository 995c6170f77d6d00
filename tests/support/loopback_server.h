#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/url.h"

namespace vorqa::test {

/// A request as the server received it.
struct ServedRequest {
  std::string method;
  std::string target;  ///< The path and the query, as sent.
  HttpFields headers;  ///< In the order sent.
  std::string body;

  /// Empty when there is no such header.
  std::string Header(const std::string& name) const;
  /// The body's fields in their order, unescaped.
  HttpFields Form() const;
};

/// What the server answers.
struct ServedReply {
  enum class Delivery {
    Whole,
    Cut,     ///< Half of the body, then the connection closes.
    Held,    ///< Half of the body, and the rest after LoopbackServer::Release.
    Silent,  ///< Nothing at all until LoopbackServer::Release.
  };

  std::string body;
  int status = 200;
  HttpFields headers;
  Delivery delivery = Delivery::Whole;
};

/// A real HTTP server on a free port of 127.0.0.1. A path without an answer gets 404.
class LoopbackServer {
 public:
  /// Runs on a thread of the server.
  using Handler = std::function<ServedReply(const ServedRequest&)>;

  LoopbackServer();
  ~LoopbackServer();

  /// "http://127.0.0.1:port" followed by the path.
  std::string Url(const std::string& path = {}) const;

  // Each replaces the path's earlier answer.
  void Serve(const std::string& path, std::string body);
  void Answer(const std::string& path, ServedReply reply);
  void Handle(const std::string& path, Handler handler);

  /// Lets every held or silent reply go on, now and in future.
  void Release();

  /// The requests so far, the oldest first; with a path, those for it only.
  std::vector<ServedRequest> Requests(const std::string& path = {}) const;

 private:
  class Impl;

  std::unique_ptr<Impl> impl_;
};

/// The root of a loopback port on which nothing listens.
std::string RefusingUrl();

}  // namespace vorqa::test
