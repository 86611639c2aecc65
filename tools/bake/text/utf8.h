#pragma once

#include <string>
#include <string_view>

#include "bake/core/source.h"

namespace bake {

/// The code points of `text`. Bytes that are not UTF-8 are a mistake of `user`.
std::u32string decodeUtf8(std::string_view text, const Line& user);

}  // namespace bake
