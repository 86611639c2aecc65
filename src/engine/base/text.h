#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The number that a text begins with, after any blanks; 0 when there is none or it is too large.
int toInt(std::string_view text);
float toFloat(std::string_view text);

/// Each byte that is no part of a valid sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
