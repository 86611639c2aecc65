#pragma once

#include <string>
#include <string_view>

namespace bake::tracks {

/// `bytes` as one zlib stream.
std::string deflated(std::string_view bytes);

}  // namespace bake::tracks
