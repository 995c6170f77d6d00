/*
 * Pairs each request with a job that the worker thread shares and a transfer that the caller
 * holds. Send queues the job, and Update, on the caller's side, later moves finished responses
 * into their transfers and runs the callbacks. Refused requests take the same path through
 * running_, so their callbacks also wait for Update.
 */
#include "engine/net/http.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/net/http_worker.h"

namespace vorqa::engine {
namespace {

/// Why a request is not sent at all; empty when it is.
std::string Refusal(const HttpRequest& request) {
  if (!IsWebUrl(request.url) || HasControlCharacter(request.url)) {
    return "Not an http or https address";
  }
  for (const auto& [name, value] : request.headers) {
    if (HasControlCharacter(name) || HasControlCharacter(value)) return "A header has a line break";
  }
  return {};
}

}  // namespace

// Only raises a flag; the worker holds the job too and drops it when it next looks.
HttpTransfer::~HttpTransfer() { job_->cancelled = true; }

float HttpTransfer::Progress() const { return IsDone() ? 1 : job_->progress.load(); }

// Defaulted here because deleting the worker needs HttpWorker to be a complete type.
HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

std::shared_ptr<HttpTransfer> HttpClient::Send(HttpRequest request) {
  const auto job = std::make_shared<HttpJob>(std::move(request));
  const auto transfer = std::make_shared<HttpTransfer>(job);
  if (std::string refusal = Refusal(job->request); !refusal.empty()) {
    transfer->response_ = HttpResponse{.error = std::move(refusal)};
  } else {
    if (!worker_) worker_ = std::make_unique<HttpWorker>();
    worker_->Add(job);
  }
  running_.push_back({transfer});
  return transfer;
}

void HttpClient::Send(HttpRequest request, Callback done) {
  const auto transfer = Send(std::move(request));
  // The other Send has just appended this request, so it is the last entry.
  running_.back().done = std::move(done);
}

void HttpClient::Update() {
  // Ended entries leave running_ before any callback runs, since a callback may call Send and so
  // grow that vector.
  std::vector<Running> ended;
  for (Running& running : running_) {
    HttpTransfer& transfer = *running.transfer;
    if (transfer.job_->finished) transfer.response_ = std::move(transfer.job_->response);
    // A count of 1 means that only running_ still holds the transfer; it is cancelled when `ended`
    // goes out of scope.
    const bool abandoned = !running.done && running.transfer.use_count() == 1;
    if (transfer.IsDone() || abandoned) ended.push_back(std::move(running));
  }
  // Moving an entry out left its pointer null, which marks it for removal.
  std::erase_if(running_, [](const Running& running) { return !running.transfer; });

  for (const auto& [transfer, done] : ended) {
    if (done) Guard("an HTTP reply", [&] { done(transfer->response()); });
  }
}

}  // namespace vorqa::engine
