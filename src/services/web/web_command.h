#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/net/url.h"

namespace vorqa::services {

/// The fields of a request, in the order they were added. Adding a name twice throws.
class WebVariables {
 public:
  void InputString(std::string key, std::string value);
  void InputInt(std::string key, int value) { InputLong(std::move(key), value); }
  void InputLong(std::string key, std::int64_t value);

  const HttpFields& Inputs() const { return inputs_; }
  /// "?a=1&b=2"; empty without variables.
  std::string ToURLEncodeString() const;

 private:
  HttpFields inputs_;
};

/// One request to the back end.
struct WebCommand {
  /// Takes the reply's text; see web_result.h.
  using OnCallBack = std::function<void(const std::string& reply)>;

  std::string ActionURI;  ///< The path below the server root.
  OnCallBack callBack;    ///< None for a report, whose reply is ignored.
  WebVariables Variables;
};

}  // namespace vorqa::services
