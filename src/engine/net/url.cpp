/*
 * Builds and checks addresses byte by byte, without regard to locale. The two encoders share one
 * set of plain characters but differ on blanks, and the two checks let a caller turn an address
 * away before it is sent.
 */
#include "engine/net/url.h"

#include <fmt/format.h>
#include <strings.h>

#include <algorithm>

namespace vorqa::engine {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || c == '~';
}

bool HasScheme(std::string_view url, std::string_view scheme) {
  return url.size() >= scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
}

}  // namespace

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (IsUnreserved(c)) {
      escaped += c;
    } else if (c == ' ') {
      escaped += '+';
    } else {
      // Without the cast a byte above 0x7f could be negative; "é" in UTF-8 gives "%C3%A9".
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

std::string EncodeForm(const HttpFields& fields) {
  std::string form;
  for (const auto& [name, value] : fields) {
    if (!form.empty()) form += '&';
    // For example, a = "x y" and b = "1&2" give "a=x+y&b=1%262".
    form += name + '=' + EscapeUrl(value);
  }
  return form;
}

std::string FileUrl(const std::filesystem::path& file) {
  std::string url = "file://";
  for (const char c : std::filesystem::absolute(file).string()) {
    url += IsUnreserved(c) || c == '/' ? std::string{c}
                                       : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return url;
}

bool IsWebUrl(std::string_view url) {
  return HasScheme(url, "http://") || HasScheme(url, "https://");
}

bool HasControlCharacter(std::string_view text) {
  // Taken as unsigned, the bytes of UTF-8 text are not mistaken for values below a blank.
  return std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

}  // namespace vorqa::engine
