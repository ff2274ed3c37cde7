/*
 * Works on bytes, not characters, so a character of several UTF-8 bytes becomes several groups.
 */
#include "engine/io/url.h"

#include <fmt/format.h>

namespace patience {

std::string PercentEncoded(std::string_view text, std::string_view kept) {
  constexpr std::string_view kUnreserved =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char byte : text) {
    if (kUnreserved.find(byte) != kUnreserved.npos || kept.find(byte) != kept.npos) {
      encoded += byte;
    } else {
      // The cast gives 0 to 255 even where char is signed: 0xC3 becomes "%C3".
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return encoded;
}

}  // namespace patience
