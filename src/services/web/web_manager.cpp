/*
 * Hands web commands to the WebProxy singleton and supplies the headers that go with them. The
 * constructor must run before the first request, because it gives the proxy its server root and
 * its header function. Post and Get go through the proxy's queue, while GetText skips it.
 */
#include "services/web/web_manager.h"

#include "services/platform/platform.h"
#include "shell/models/user_model.h"
#include "shell/tables/app_config.h"

namespace vorqa::services {

using namespace shell;

namespace {

/// The value of the "thirdpartyid" header.
struct ThirdPartyId {
  std::string attribution_adid;
  std::string googleads_id;
  JSON_RECORD(attribution_adid, googleads_id);
};

}  // namespace

// GetCookies is passed uncalled, so that each request reads the models' values when it starts.
WebManager::WebManager() { WebProxy::Instance().Init(ServerDef::GetServerHost(), GetCookies); }

void WebManager::Post(WebCommand command) const { WebProxy::Instance().Post(std::move(command)); }

void WebManager::Get(WebCommand command) const { WebProxy::Instance().Get(std::move(command)); }

void WebManager::GetText(std::string url, WebProxy::OnText callBack) const {
  WebProxy::GetText(std::move(url), std::move(callBack));
}

HttpFields WebManager::GetCookies() {
  const UserModel& user = *GetModel<UserModel>();
  const ThirdPartyId thirdPartyId{Platform::Instance().GetAttributionId(), user.AdID};
  // Header values are text, hence the conversions; the two advertising ids share one header as a
  // JSON object.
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
