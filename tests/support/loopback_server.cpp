/*
 * Runs a real HTTP server on loopback that records GET and POST requests and answers them from a
 * table of handlers by path. A connection is read through a stream that keeps the raw bytes, from
 * which the headers are taken as they were sent. Respond then gets the reply from the path's
 * handler and delivers it whole, after a wait, in halves or cut off. Release lets all waiting
 * replies go, and from then on none is held back.
 */
#include "support/loopback_server.h"

#include <httplib.h>
#include <poll.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <span>
#include <thread>

namespace vorqa::test {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr int kThreads = 16;  // a held reply keeps one
// Limits each single wait for a socket, not a whole request.
constexpr int kPatienceMs = 5000;

// Keeps empty pieces in the middle but adds none at the end: "a&&b&" gives "a", "" and "b". An
// empty text gives no pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(separator), text.size());
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(end + separator.size(), text.size()));
  }
  return pieces;
}

// Decodes a form value: "a%20b+c" becomes "a b c". A percent sign must be followed by two hex
// digits.
std::string Unescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%') {
      plain += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      // The loop's own step passes the percent sign, this the two digits.
      i += 2;
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

/// A connection that remembers what it read, because the library sorts the headers and drops the
/// empty ones.
class RecordingStream final : public httplib::Stream {
 public:
  explicit RecordingStream(socket_t socket) : socket_(socket) {}

  bool is_readable() const override { return Ready(POLLIN); }
  bool is_writable() const override { return Ready(POLLOUT); }
  ssize_t read(char* data, std::size_t size) override {
    // A wait that times out is reported as an error, so a client that sends nothing does not keep
    // the thread.
    const ssize_t count = is_readable() ? recv(socket_, data, size, 0) : -1;
    if (count > 0) received_.append(data, count);
    return count;
  }
  ssize_t write(const char* data, std::size_t size) override {
    // Without the flag, writing to a connection that the client has closed would raise SIGPIPE and
    // could end the test process.
    return is_writable() ? send(socket_, data, size, MSG_NOSIGNAL) : -1;
  }
  void get_remote_ip_and_port(std::string&, int&) const override {}
  void get_local_ip_and_port(std::string&, int&) const override {}
  socket_t socket() const override { return socket_; }

  HttpFields Headers() const {
    HttpFields headers;
    const auto lines = Split(received_.substr(0, received_.find("\r\n\r\n")), "\r\n");
    // Skips the request line. There must be one, so this is called only after the library has read
    // the headers.
    for (const std::string& line : std::span(lines).subspan(1)) {
      const std::size_t colon = line.find(':');
      // The value starts after the colon and one space. For a header that ends at its colon, `min`
      // keeps the start within the line and the value is empty.
      headers.emplace_back(line.substr(0, colon), line.substr(std::min(colon + 2, line.size())));
    }
    return headers;
  }

 private:
  bool Ready(short event) const {
    pollfd wanted{socket_, event};
    return poll(&wanted, 1, kPatienceMs) > 0;
  }

  socket_t socket_;
  std::string received_;
};

}  // namespace

/// The library's server, on a thread of its own.
class LoopbackServer::Impl final : public httplib::Server {
 public:
  Impl() {
    // Keeps clients that follow this variable from sending loopback requests to a proxy.
    setenv("no_proxy", kHost, 1);
    // The library takes ownership of the pool.
    new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    const auto respond = [this](auto& request, auto& response) { Respond(request, response); };
    Get(".*", respond);
    Post(".*", respond);
    // Binding here, before the thread starts, makes the port known as soon as the constructor
    // returns.
    port = bind_to_any_port(kHost);
    ::listen(svr_sock_, SOMAXCONN);  // the library's backlog of 5 stalls a burst of requests
    // Listening blocks until `stop`. The constructor waits until it has begun, since a `stop`
    // before that would have no effect and the join would hang.
    thread_ = std::thread([this] { listen_after_bind(); });
    while (!is_running()) std::this_thread::yield();
  }

  ~Impl() override {
    // Comes first, because a worker that still waits for the release would never finish and the
    // join would wait for it.
    Release();
    stop();
    thread_.join();
  }

  void Release() {
    const std::lock_guard lock(mutex);
    released_ = true;
    releasing_.notify_all();
  }

  int port = 0;
  // Guards the handlers, the requests, the sent headers and the release flag, which the test and
  // the server's threads share.
  std::mutex mutex;
  std::map<std::string, LoopbackServer::Handler> handlers;
  std::vector<ServedRequest> requests;

 private:
  // Takes the place of the library's own connection handling: it serves one request, as `true`
  // asks for, and has to close the socket itself.
  bool process_and_close_socket(socket_t socket) override {
    RecordingStream stream(socket);
    bool closed = false;
    const bool served = process_request(stream, true, closed, [&](httplib::Request& request) {
      const std::lock_guard lock(mutex);
      // Runs before the request is routed, so ReplyTo finds the entry. The key is an address that
      // may be used again; a later request then overwrites the old headers.
      sentHeaders_[&request] = stream.Headers();
    });
    close(socket);
    return served;
  }

  ServedReply ReplyTo(const httplib::Request& request) {
    std::unique_lock lock(mutex);
    const ServedRequest served{request.method, request.target, sentHeaders_[&request],
                               request.body};
    // Recorded before the reply is made, so a test can see a request whose reply is still held.
    requests.push_back(served);
    const LoopbackServer::Handler handler = handlers[request.path];
    // The handler runs on its own copy and without the lock, since it may take long or call this
    // server's methods, which lock the same mutex.
    lock.unlock();
    return handler ? handler(served) : ServedReply{.status = 404};
  }

  void Respond(const httplib::Request& request, httplib::Response& response) {
    using enum ServedReply::Delivery;
    const ServedReply reply = ReplyTo(request);
    if (reply.delivery == Silent) AwaitRelease();
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (reply.delivery == Whole || reply.delivery == Silent) {
      return response.set_content(reply.body, "application/octet-stream");
    }
    // Captures the reply by value, because the library calls this after Respond has returned.
    const auto inHalves = [this, reply](std::size_t, std::size_t size, httplib::DataSink& sink) {
      sink.write(reply.body.data(), size / 2);
      // The full size has been announced, so the client notices the missing half: of 5 bytes it
      // gets 2.
      if (reply.delivery == Cut) return false;
      AwaitRelease();
      return sink.write(reply.body.data() + size / 2, size - size / 2);
    };
    response.set_content_provider(reply.body.size(), "application/octet-stream", inHalves);
  }

  void AwaitRelease() {
    std::unique_lock lock(mutex);
    // Returns at once if the release has already happened.
    releasing_.wait(lock, [this] { return released_; });
  }

  std::map<const httplib::Request*, HttpFields> sentHeaders_;
  std::condition_variable releasing_;
  bool released_ = false;
  std::thread thread_;
};

std::string ServedRequest::Header(const std::string& name) const {
  // Compares names exactly, including case, and takes the first match. A missing header looks the
  // same as an empty one.
  const auto found = std::ranges::find(headers, name, &HttpFields::value_type::first);
  return found == headers.end() ? std::string() : found->second;
}

HttpFields ServedRequest::Form() const {
  HttpFields fields;
  for (const std::string& pair : Split(body, "&")) {
    const std::size_t equals = pair.find('=');
    // Unescaped only after splitting, so an escaped & or = inside a value does not divide it.
    fields.emplace_back(pair.substr(0, equals), Unescape(pair.substr(equals + 1)));
  }
  return fields;
}

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {}

// Defined here, where Impl is complete, as the deletion of the pointer needs.
LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Url(const std::string& path) const {
  return std::string("http://") + kHost + ':' + std::to_string(impl_->port) + path;
}

void LoopbackServer::Serve(const std::string& path, std::string body) {
  Answer(path, {.body = std::move(body)});
}

void LoopbackServer::Answer(const std::string& path, ServedReply reply) {
  // Returns a copy each time, so the same reply serves any number of requests.
  Handle(path, [reply = std::move(reply)](const ServedRequest&) { return reply; });
}

void LoopbackServer::Handle(const std::string& path, Handler handler) {
  const std::lock_guard lock(impl_->mutex);
  // Replaces an earlier handler of the path; a request that has already fetched its copy keeps the
  // old one.
  impl_->handlers[path] = std::move(handler);
}

void LoopbackServer::Release() { impl_->Release(); }

std::vector<ServedRequest> LoopbackServer::Requests(const std::string& path) const {
  const std::lock_guard lock(impl_->mutex);
  std::vector<ServedRequest> requests = impl_->requests;
  std::erase_if(requests, [&](const ServedRequest& request) {
    // The query does not count: "/a?x=1" matches "/a". An empty path keeps all requests.
    return !path.empty() && request.target.substr(0, request.target.find('?')) != path;
  });
  return requests;
}

// No free port is ever handed out from the privileged range, and this one's service is extinct.
std::string RefusingUrl() { return std::string("http://") + kHost + ":1"; }

}  // namespace vorqa::test
