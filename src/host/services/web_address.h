#pragma once

#include <string_view>

namespace host::services {

/// An http or https address without blanks or control characters.
bool isWebAddress(std::string_view url);
/// A name without any directory, which stays in the directory it is stored in.
bool isPlainFileName(std::string_view name);

}  // namespace host::services
