#pragma once

#include <string_view>

namespace engine {

/// Deeper than any of our own documents nests, with room to spare. The XML reader calls itself
/// once per level, so a document nested thousands deep would end the program.
constexpr int kXmlNestingLimit = 32;

/// Whether an XML text nests its elements no deeper than the limit, counted without parsing it;
/// one that nests deeper is named in the log. A text that is not well formed may count deeper than
/// it would parse, never shallower.
bool xmlNestsWithinLimit(std::string_view text, int limit = kXmlNestingLimit);

}  // namespace engine
