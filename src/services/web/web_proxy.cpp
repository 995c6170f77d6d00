/*
 * Turns web commands into HTTP requests and brings their replies back through the WorkQueue. Queue
 * sets the limits and adds a task that fetches the headers and sends; the response then adds a
 * second task, which runs the callback. GetText goes straight to the HTTP client instead. Init
 * must come before Post or Get, which use what it stores.
 */
#include "services/web/web_proxy.h"

#include "engine/net/http.h"
#include "services/web/web_result.h"
#include "services/web/work_queue.h"
#include "shell/tables/app_config.h"

namespace vorqa::services {
namespace {

// Replies and files are parsed within a frame, so these are far below the HTTP client's own limit.
constexpr std::size_t kMaxReplyBytes = 32 << 10;
constexpr std::size_t kMaxTextBytes = 2 << 20;

// A failed exchange becomes the JSON of a WebErrorResult, so a callback parses one format for
// success and failure alike.
void OnRespond(const HttpResponse& response, const WebCommand::OnCallBack& callBack) {
  const std::string reply =
      response.ok()
          ? response.body
          : JsonUtils::ToJson(WebErrorResult{shell::AppConstDef::NetErrorCode, response.error});
  WorkQueue::Instance().AddTask([callBack, reply] {
    if (callBack) callBack(reply);
  });
}

}  // namespace

void WebProxy::Init(std::string rootUrl, Headers headers) {
  rootUrl_ = std::move(rootUrl);
  headers_ = std::move(headers);
}

void WebProxy::Post(WebCommand command) {
  Queue({.url = rootUrl_ + command.ActionURI, .form = command.Variables.Inputs()},
        std::move(command.callBack));
}

void WebProxy::Get(WebCommand command) {
  Queue({.url = rootUrl_ + command.ActionURI + command.Variables.ToURLEncodeString()},
        std::move(command.callBack));
}

void WebProxy::GetText(std::string url, OnText callBack) {
  GetHttp().Send({.url = std::move(url), .maxReplyBytes = kMaxTextBytes},
                 [callBack](const HttpResponse& reply) { callBack(reply.ok(), reply.body); });
}

void WebProxy::Queue(HttpRequest request, WebCommand::OnCallBack callBack) {
  // A request made while the runtime is ending is dropped, and its callback is not called.
  if (Runtime::Current().IsEnding()) return;
  request.timeout = netTimeOut;
  request.maxReplyBytes = kMaxReplyBytes;
  // Mutable, because the task fills in the headers and then moves the request out; it can
  // therefore run only once.
  WorkQueue::Instance().AddTask([this, request, callBack]() mutable {
    request.headers = headers_();
    GetHttp().Send(std::move(request),
                   [callBack](const HttpResponse& response) { OnRespond(response, callBack); });
  });
}

}  // namespace vorqa::services
