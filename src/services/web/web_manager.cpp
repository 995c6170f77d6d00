#include "services/web/web_manager.h"

#include "engine/net/http.h"
#include "services/platform/platform.h"
#include "services/web/web_result.h"
#include "services/web/work_queue.h"
#include "shell/models/user_model.h"
#include "shell/tables/app_config.h"

namespace vorqa::services {

using namespace shell;

namespace {

// Replies and files are parsed within a frame, so these are far below the HTTP client's own limit.
constexpr std::size_t kMaxReplyBytes = 32 << 10;
constexpr std::size_t kMaxTextBytes = 2 << 20;

/// The value of the "thirdpartyid" header.
struct ThirdPartyId {
  std::string attribution_adid;
  std::string googleads_id;
  JSON_RECORD(attribution_adid, googleads_id);
};

void OnRespond(const HttpResponse& response, const WebCommand::OnCallBack& callBack) {
  const std::string reply =
      response.ok() ? response.body
                    : JsonUtils::ToJson(WebErrorResult{AppConstDef::NetErrorCode, response.error});
  WorkQueue::Instance().AddTask([callBack, reply] {
    if (callBack) callBack(reply);
  });
}

}  // namespace

WebManager::WebManager() : rootUrl_(ServerDef::GetServerHost()) {}

void WebManager::Post(WebCommand command) {
  Queue({.url = rootUrl_ + command.ActionURI, .form = command.Variables.Inputs()},
        std::move(command.callBack));
}

void WebManager::Get(WebCommand command) {
  Queue({.url = rootUrl_ + command.ActionURI + command.Variables.ToURLEncodeString()},
        std::move(command.callBack));
}

void WebManager::GetText(std::string url, OnText callBack) {
  GetHttp().Send({.url = std::move(url), .maxReplyBytes = kMaxTextBytes},
                 [callBack](const HttpResponse& reply) { callBack(reply.ok(), reply.body); });
}

void WebManager::Queue(HttpRequest request, WebCommand::OnCallBack callBack) {
  if (Runtime::Current().IsEnding()) return;
  request.timeout = netTimeOut;
  request.maxReplyBytes = kMaxReplyBytes;
  WorkQueue::Instance().AddTask([this, request, callBack]() mutable {
    request.headers = GetCookies();  // only now, for the login may have been answered meanwhile
    GetHttp().Send(std::move(request),
                   [callBack](const HttpResponse& response) { OnRespond(response, callBack); });
  });
}

HttpFields WebManager::GetCookies() const {
  const UserModel& user = *GetModel<UserModel>();
  const ThirdPartyId thirdPartyId{Platform::Instance().GetAttributionId(), user.AdID};
  return {{"deviceid", user.DeviceId},
          {"sessionid", user.Sessionid},
          {"channel", AppConfig::Channel},
          {"gameid", std::to_string(AppConfig::GameID)},
          {"version", AppConfig::ClientVersion},
          {"gametype", std::to_string(AppConfig::GameType)},
          {"plan", std::to_string(user.DevicePlan)},
          {"launch", std::to_string(user.LaunchGameNum)},
          {"thirdpartyid", JsonUtils::ToJson(thirdPartyId)}};
}

}  // namespace vorqa::services
