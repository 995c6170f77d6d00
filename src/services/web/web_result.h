#pragma once

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "framework/json/json_utils.h"

namespace vorqa::services {

/// The envelope of every reply. The transport makes one up, without data, when a request fails.
struct WebErrorResult {
  int code = 0;  ///< 0 is success.
  std::string reason;
  JSON_RECORD(code, reason);
};

/// A reply with its data.
template <class T>
struct WebResult : WebErrorResult {
  std::optional<T> data;
  JSON_RECORD(code, reason, data);
};

/// The data of a successful reply. A refusal or a failed request gives nothing, quietly; a reply
/// that makes no sense gives nothing and a line in the log.
template <class T>
std::optional<T> DataOf(std::string_view actionURI, const std::string& reply) {
  try {
    if (JsonUtils::FormJson<WebErrorResult>(reply).code != 0) return std::nullopt;
    if (auto data = JsonUtils::FormJson<WebResult<T>>(reply).data) return data;
    LogWarning("The reply to {} has no data", actionURI);
  } catch (const JsonError&) {
    // Without the error's own text, which quotes the reply and so perhaps the session id.
    LogWarning("The reply to {} is not the JSON that was expected", actionURI);
  }
  return std::nullopt;
}

}  // namespace vorqa::services
