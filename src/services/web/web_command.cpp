/*
 * Collects a request's fields and turns them into a query string. Numbers are stored as decimal
 * text through InputString, so its check for repeated names covers them too.
 */
#include "services/web/web_command.h"

#include <algorithm>
#include <stdexcept>

namespace vorqa::services {

void WebVariables::InputString(std::string key, std::string value) {
  if (std::ranges::count(inputs_, key, &HttpFields::value_type::first) > 0) {
    throw std::invalid_argument("the request already has the variable " + key);
  }
  inputs_.emplace_back(std::move(key), std::move(value));
}

void WebVariables::InputLong(std::string key, std::int64_t value) {
  InputString(std::move(key), std::to_string(value));
}

std::string WebVariables::ToURLEncodeString() const {
  // Without fields even the question mark is left out.
  return inputs_.empty() ? std::string() : '?' + EncodeForm(inputs_);
}

}  // namespace vorqa::services
