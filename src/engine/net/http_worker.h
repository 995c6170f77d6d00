#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "engine/net/http.h"

namespace vorqa::engine {

/// What the main thread and the worker share of one request.
class HttpJob {
 public:
  explicit HttpJob(HttpRequest request) : request(std::move(request)) {}

  const HttpRequest request;
  HttpResponse response;  ///< The worker's until `finished` is set, then the main thread's.
  std::atomic<float> progress = 0;
  std::atomic<bool> finished = false;
  std::atomic<bool> cancelled = false;
};

/// The thread that drives libcurl, so that name look-ups and handshakes never hold up a frame.
class HttpWorker {
 public:
  HttpWorker();
  ~HttpWorker();

  void Add(std::shared_ptr<HttpJob> job);

 private:
  class Exchange;

  void Run();
  void StartAdded();
  void FinishEnded();

  // libcurl's handles are untyped pointers.
  void* multi_;
  std::map<void*, std::unique_ptr<Exchange>> exchanges_;  // the thread's own
  std::mutex addedMutex_;
  std::vector<std::shared_ptr<HttpJob>> added_;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace vorqa::engine
