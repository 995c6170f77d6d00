/*
 * Hashes texts, escapes them for links, and composes the feedback mail, whose body goes through
 * MyEscapeURL.
 */
#include "services/platform/game_util.h"

#include <fmt/format.h>

#include "engine/device/deployment.h"
#include "engine/device/device.h"
#include "engine/net/md5.h"
#include "engine/net/url.h"
#include "services/platform/platform.h"
#include "shell/models/user_model.h"
#include "shell/tables/app_config.h"

namespace vorqa::services::GameUtil {

std::string MD5Encrypt(std::string_view text) { return Md5Hex(text); }

std::string MyEscapeURL(std::string_view text) {
  std::string escaped = EscapeUrl(text);
  // "a+b" becomes "a%20b". The search can resume at the same position because the replacement
  // contains no plus sign.
  for (auto at = escaped.find('+'); at != escaped.npos; at = escaped.find('+', at)) {
    escaped.replace(at, 1, "%20");
  }
  return escaped;
}

void SendEmail() {
  const Platform& platform = Platform::Instance();
  const DeviceFacts device = GetDevice().Facts();
  // The id comes from UserModel, which keeps it from the first launch on, and not from the device.
  const std::string body = fmt::format(
      "My problem/suggestion is:\n\n\n\n\n\n*************************\n"
      "Please don't delete the important info below!\n"
      "Platform: {}\nVersion: {}\nPackageName: {}\nTouristID: {}\nDeviceModel: {}\n"
      "OSVersion: {}\nScreenSize: ({},{})\nLanguage: {}\n",
      device.platform, shell::AppConfig::ClientVersion, shell::AppConfig::AppId,
      ICanGetModel::GetModel<shell::UserModel>()->DeviceId, device.deviceModel,
      platform.GetDeviceSystemVersion(), ScreenSize().x, ScreenSize().y,
      platform.GetSystemLanguageName());
  // The body is escaped as a whole after formatting, since a raw line break or ampersand in it
  // would break the link's query.
  GetDevice().OpenUrl(fmt::format("mailto:{}?subject=&body={}",
                                  GetDeployment().Text("supportMailbox"), MyEscapeURL(body)));
}

}  // namespace vorqa::services::GameUtil
