/*
 * Runs HTTP transfers on one thread with libcurl's multi interface. Add passes jobs in under a
 * mutex and wakes the thread, whose loop wraps each in an Exchange, drops cancelled ones, lets
 * libcurl work and publishes the results. Everything else that touches the handles happens on that
 * thread, or in the destructor once it has been joined. The main thread learns of the outcome
 * through the job's atomic flags.
 */
#include "engine/net/http_worker.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace vorqa::engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 8;
// A request without a time-out still ends once its peer has said nothing for this long.
constexpr long kDeadPeerSeconds = 120;
// How soon a cancelled request is noticed, and how long the thread sleeps with nothing to do.
constexpr int kBusyPollMs = 250;
// An hour; Add and the destructor cut the sleep short with a wake-up.
constexpr int kIdlePollMs = 3'600'000;

// The global set-up has to come before the first handle is made, hence one function for the
// initialiser of multi_.
CURLM* StartCurl() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  return curl_multi_init();
}

}  // namespace

/// One job in libcurl's hands.
class HttpWorker::Exchange {
 public:
  Exchange(CURLM* multi, std::shared_ptr<HttpJob> job) : multi_(multi), job_(std::move(job)) {
    SetRequest(job_->request);
    SetLimits(job_->request);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Exchange::Receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    // Added last, when the handle is fully configured. libcurl keeps `this` for Receive, so an
    // Exchange must stay at one address.
    curl_multi_add_handle(multi_, easy_);
  }
  Exchange(const Exchange&) = delete;
  // The handle must leave the multi handle before it is cleaned up, and the header list goes last
  // because libcurl only borrows it.
  ~Exchange() {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  CURL* easy() const { return easy_; }
  bool IsCancelled() const { return job_->cancelled; }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse& response = job_->response;
    response.status = static_cast<int>(status);
    response.error = ErrorText(result, status);
    if (response.ok()) response.body = std::move(body_);
    // Set last: from here on the main thread may move the response away, so the worker must not
    // touch the job's response again.
    job_->finished = true;
  }

 private:
  void SetRequest(const HttpRequest& request) {
    curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
    for (const auto& [name, value] : request.headers) {
      // "name;" is how libcurl is told to send an empty header rather than drop it.
      const std::string line = value.empty() ? name + ';' : name + ": " + value;
      headers_ = curl_slist_append(headers_, line.c_str());
    }
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    if (request.form) {
      // This option makes the request a POST and copies the text, which is needed because the
      // encoded string dies at the end of the statement.
      curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, EncodeForm(*request.form).c_str());
    }
  }

  void SetLimits(const HttpRequest& request) {
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    // Seconds become the long that libcurl expects: 1.5 gives 1500, and 0 stays 0, which is no
    // limit.
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, std::lround(request.timeout * 1000));
    // Together with the next option: below 1 byte a second for 120 seconds ends the transfer.
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, kDeadPeerSeconds);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // A name look-up that hangs must hold up neither its time-out nor the end of the program.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
  }

  // libcurl takes a return value other than `size` as a failure and ends the transfer with
  // CURLE_WRITE_ERROR, which ErrorText reports as too large. A body of exactly maxReplyBytes still
  // passes.
  static std::size_t Receive(char* data, std::size_t, std::size_t size, Exchange* self) {
    if (self->body_.size() + size > self->job_->request.maxReplyBytes) return 0;
    self->body_.append(data, size);
    curl_off_t total = 0;
    curl_easy_getinfo(self->easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // The total is -1 when the server gives no length, and progress then stays 0 until the end.
    // With 4096 of 16384 bytes it is 0.25.
    if (total > 0) self->job_->progress = static_cast<float>(self->body_.size()) / total;
    return size;
  }

  static std::string ErrorText(CURLcode result, long status) {
    if (result == CURLE_WRITE_ERROR) return "The reply is too large";
    if (result != CURLE_OK) return curl_easy_strerror(result);
    // Integer division picks the class: 204 gives 2, a success, and 404 gives 4, an error.
    return status / 100 == 2 ? std::string() : fmt::format("HTTP status {}", status);
  }

  CURLM* multi_;
  std::shared_ptr<HttpJob> job_;
  CURL* easy_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  std::string body_;
};

// thread_ is the last member declared, so the others are ready when Run starts.
HttpWorker::HttpWorker() : multi_(StartCurl()), thread_(&HttpWorker::Run, this) {}

// The flag is set before the wake-up so that the woken loop sees it. Only after the join may
// exchanges_ be touched here, and it is emptied while multi_ still exists, as each Exchange
// detaches itself from it.
HttpWorker::~HttpWorker() {
  stopping_ = true;
  curl_multi_wakeup(multi_);
  thread_.join();
  exchanges_.clear();
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

void HttpWorker::Add(std::shared_ptr<HttpJob> job) {
  const std::lock_guard lock(addedMutex_);
  added_.push_back(std::move(job));
  // A wake-up sent while the thread is not polling makes its next poll return at once, so no job
  // is left waiting.
  curl_multi_wakeup(multi_);
}

void HttpWorker::Run() {
  while (!stopping_) {
    StartAdded();
    // Erasing destroys the Exchange and so stops its transfer; the job's `finished` stays false.
    std::erase_if(exchanges_, [](const auto& entry) { return entry.second->IsCancelled(); });
    int running = 0;
    curl_multi_perform(multi_, &running);
    FinishEnded();
    curl_multi_poll(multi_, nullptr, 0, exchanges_.empty() ? kIdlePollMs : kBusyPollMs, nullptr);
  }
}

void HttpWorker::StartAdded() {
  std::unique_lock lock(addedMutex_);
  // The list is taken whole and the lock released before the handles are set up, so Add hardly
  // ever waits.
  const auto jobs = std::exchange(added_, {});
  lock.unlock();
  for (const auto& job : jobs) {
    auto exchange = std::make_unique<Exchange>(multi_, job);
    CURL* easy = exchange->easy();
    exchanges_[easy] = std::move(exchange);
  }
}

void HttpWorker::FinishEnded() {
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    // Extracting takes the Exchange out of the map, and it is destroyed at the end of the
    // statement. The message dies with the handle, so its result is passed by value first.
    exchanges_.extract(message->easy_handle).mapped()->Finish(message->data.result);
  }
}

}  // namespace vorqa::engine
