#pragma once

#include <string>
#include <string_view>

namespace patience {

/// Writes every byte as "%XX", but for letters, digits, "-._~" and those in `kept`.
std::string PercentEncoded(std::string_view text, std::string_view kept = "");

}  // namespace patience
