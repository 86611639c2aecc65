#include "engine/io/xml_nesting.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"

namespace engine {
namespace {

/// Just past the first `close` from `at`; the end of the text when there is none.
size_t pastClose(std::string_view text, size_t at, std::string_view close) {
    const size_t end = text.find(close, at);
    return end == std::string_view::npos ? text.size() : end + close.size();
}

/// Just past the '>' of a tag with attributes, stepping over the quoted values as the reader
/// does: a quote opens a value only straight after an '=' and blanks.
size_t pastTag(std::string_view text, size_t at) {
    char last = 0;
    for (size_t i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '>') return i + 1;
        if ((c == '"' || c == '\'') && last == '=') {
            i = pastClose(text, i + 1, std::string_view(&c, 1)) - 1;
            last = c;
        } else if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
            last = c;
        }
    }
    return text.size();
}

/// The reader takes '<' for the start of an element before a letter, an underscore or any byte
/// of a multi-byte character.
bool startsElement(std::string_view text, size_t at) {
    if (at + 1 >= text.size()) return false;
    const auto next = static_cast<unsigned char>(text[at + 1]);
    return std::isalpha(next) || next == '_' || next >= 127;
}

}  // namespace

bool xmlNestsWithinLimit(std::string_view text, int limit) {
    int depth = 0;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("<!--")) {
            at = pastClose(text, at, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            at = pastClose(text, at, "]]>");
        } else if (rest.starts_with("<?xml")) {
            at = pastTag(text, at);
        } else if (startsElement(text, at)) {
            at = pastTag(text, at);
            if (text.substr(0, at).ends_with("/>")) continue;
            if (++depth > limit) {
                log(LogPriority::Error, "engine",
                    fmt::format("an XML text nested deeper than {} elements is refused", limit));
                return false;
            }
        } else {
            // An end tag, or markup that the reader steps over up to its first '>'. An end tag
            // at the top, with nothing to close, is stepped over too.
            if (rest.starts_with("</")) depth = std::max(0, depth - 1);
            at = pastClose(text, at, ">");
        }
    }
    return true;
}

bool xmlFitsTheReader(std::string_view text) {
    if (std::ranges::count(text, '<') > kXmlMarkupLimit) {
        log(LogPriority::Error, "engine",
            fmt::format("an XML text of more than {} '<' is refused", kXmlMarkupLimit));
        return false;
    }
    return xmlNestsWithinLimit(text);
}

}  // namespace engine
