#pragma once

#include <string_view>

namespace engine {

/// Deeper than any of our own documents nests, with room to spare. The XML reader calls itself
/// once per level, so a document nested thousands deep would end the program.
constexpr int kXmlNestingLimit = 32;

/// Every node that the reader makes begins at a '<', so however it reads a text, the text nests
/// no deeper than it has '<' bytes. Our largest file holds under half as many. At about 230 bytes
/// of stack for each level the reader makes, a text at the limit takes under 2 MiB of it.
constexpr int kXmlMarkupLimit = 8192;

/// Whether an XML text nests its elements no deeper than the limit, counted without parsing it;
/// one that nests deeper is named in the log. The count reads markup by simpler rules than the
/// reader does, so a text can hide levels from it: only the count of '<' in `xmlFitsTheReader`
/// holds whatever the text.
bool xmlNestsWithinLimit(std::string_view text, int limit = kXmlNestingLimit);

/// Whether the reader may be given the text: it holds no more than `kXmlMarkupLimit` '<' bytes,
/// which bounds its depth whatever the reader makes of it, and nests within `kXmlNestingLimit`
/// as counted above. A text refused is named in the log.
bool xmlFitsTheReader(std::string_view text);

}  // namespace engine
