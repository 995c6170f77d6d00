#pragma once

#include <functional>
#include <string>

#include "framework/core/roles.h"
#include "framework/core/singleton.h"
#include "services/web/web_command.h"

namespace vorqa::engine {
struct HttpRequest;
}

namespace vorqa::services {

/// The transport to the back end, which docs/back-end.md describes. A request takes one turn of the
/// WorkQueue to start and another for its reply; nothing is retried.
class WebManager final : public Singleton<WebManager>, private ICanGetModel {
 public:
  using OnText = std::function<void(bool ok, const std::string& text)>;

  /// Chooses the server root, for as long as the game runs.
  WebManager();

  void Post(WebCommand command);
  void Get(WebCommand command);
  /// Fetches a file at once, without the common headers and the time-out.
  void GetText(std::string url, OnText callBack);

  float netTimeOut = 6;  ///< Seconds.

 private:
  void Queue(HttpRequest request, WebCommand::OnCallBack callBack);
  /// The headers of every request.
  HttpFields GetCookies() const;

  std::string rootUrl_;
};

}  // namespace vorqa::services
