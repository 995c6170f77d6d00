#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/url.h"
#include "engine/runtime/service.h"

namespace vorqa::engine {

class HttpJob;
class HttpWorker;

/// A GET, or with `form` a POST. Only http and https are spoken, also after a redirect, and
/// certificates are verified.
struct HttpRequest {
  std::string url;
  HttpFields headers;  ///< Sent in order. One with a line break fails the request.
  std::optional<HttpFields> form;
  float timeout = 0;                     ///< Real seconds for the whole exchange; 0 is no limit.
  std::size_t maxReplyBytes = 64 << 20;  ///< A longer reply fails the request.
};

/// How a request ended. An error status is a failure and has no body.
struct HttpResponse {
  int status = 0;  ///< 0 when no reply came.
  std::string body;
  std::string error;  ///< Empty on success.

  bool ok() const { return error.empty(); }
};

/// A request under way, for those who poll. Letting go of the last pointer to it cancels it.
class HttpTransfer {
 public:
  explicit HttpTransfer(std::shared_ptr<HttpJob> job) : job_(std::move(job)) {}
  HttpTransfer(const HttpTransfer&) = delete;
  ~HttpTransfer();

  /// Turns true at the start of a frame, or at once for a request that could not be sent.
  bool IsDone() const { return response_.has_value(); }
  /// How much of the reply has arrived, from 0 to 1.
  float Progress() const;
  /// Only when it is done.
  const HttpResponse& response() const { return response_.value(); }
  /// Only when it is done: hands the body over without a copy, for whoever reads it last. The
  /// response keeps its status and error, and has an empty body from then on.
  std::string TakeBody() { return std::exchange(response_.value().body, {}); }

 private:
  friend class HttpClient;

  std::shared_ptr<HttpJob> job_;
  std::optional<HttpResponse> response_;
};

/// Runs requests on a thread of its own, which the first real request starts. It logs nothing: an
/// address without a server, such as a path below an empty root, just fails.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  HttpClient();
  ~HttpClient();

  [[nodiscard]] std::shared_ptr<HttpTransfer> Send(HttpRequest request);
  /// Calls `done` at the start of a later frame, unless the Runtime has ended by then.
  void Send(HttpRequest request, Callback done);

  /// Whether any request has yet to be answered.
  bool IsBusy() const { return !running_.empty(); }

  /// Hands out the replies that have arrived; the Runtime does so in every frame.
  void Update();

 private:
  struct Running {
    std::shared_ptr<HttpTransfer> transfer;
    Callback done;
  };

  std::vector<Running> running_;
  std::unique_ptr<HttpWorker> worker_;
};

inline HttpClient& GetHttp() { return Service<HttpClient>(); }

}  // namespace vorqa::engine
