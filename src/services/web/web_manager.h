#pragma once

#include <string>

#include "framework/core/roles.h"
#include "framework/core/singleton.h"
#include "services/web/web_proxy.h"

namespace vorqa::services {

/// The game's way to its back end, which docs/back-end.md describes.
class WebManager final : public Singleton<WebManager>, private ICanGetModel {
 public:
  /// Chooses the server root, for as long as the game runs.
  WebManager();

  void Post(WebCommand command) const;
  void Get(WebCommand command) const;
  /// Fetches a file at once, without the common headers and the time-out.
  void GetText(std::string url, WebProxy::OnText callBack) const;

 private:
  /// The headers of every request.
  static HttpFields GetCookies();
};

}  // namespace vorqa::services
