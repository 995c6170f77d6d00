/*
 * Hashes the bytes in one OpenSSL call and spells the digest as text.
 */
#include "engine/net/md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace vorqa::engine {

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, 16> digest;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("this system's OpenSSL offers no MD5");
  }
  // The format applies to each byte, so 0x0a and 0xff give "0aff".
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace vorqa::engine
