#pragma once

#include <string>
#include <string_view>

namespace vorqa::services::GameUtil {

/// 32 lower-case hexadecimal digits.
std::string MD5Encrypt(std::string_view text);

/// Escapes a text for a link, with "%20" for a blank.
std::string MyEscapeURL(std::string_view text);

/// Opens a feedback mail to the support mailbox, with a description of the device.
void SendEmail();

}  // namespace vorqa::services::GameUtil
