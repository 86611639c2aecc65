#pragma once

#include <string>
#include <string_view>

namespace frw {

/// The value of a row of the package's "common/settings.xml", such as "url.website"; empty when
/// there is no such row. Every call reads the file, so keep what is needed each frame.
std::string setting(std::string_view name);

}  // namespace frw
