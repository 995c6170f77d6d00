#pragma once

#include <functional>
#include <string>

#include "framework/core/singleton.h"
#include "services/web/web_command.h"

namespace vorqa::engine {
struct HttpRequest;
}

namespace vorqa::services {

/// Runs WebManager's HTTP exchanges. A request takes one turn of the WorkQueue to start and another
/// for its reply; nothing is retried.
class WebProxy final : public Singleton<WebProxy> {
 public:
  using OnText = std::function<void(bool ok, const std::string& text)>;
  using Headers = std::function<HttpFields()>;

  /// `headers` is asked as each request starts, for the login may be answered while it waits.
  void Init(std::string rootUrl, Headers headers);

  void Post(WebCommand command);
  void Get(WebCommand command);
  static void GetText(std::string url, OnText callBack);

  float netTimeOut = 6;  ///< Seconds.

 private:
  void Queue(HttpRequest request, WebCommand::OnCallBack callBack);

  std::string rootUrl_;
  Headers headers_;
};

}  // namespace vorqa::services
