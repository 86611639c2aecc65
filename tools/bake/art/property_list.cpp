/*
 * Builds the property list as text. The typed methods turn a key and a value into one line through
 * `entry`, which appends it to `body_`, and `document` wraps the lines gathered so far in the XML
 * header and the root dictionary.
 */
#include "bake/art/property_list.h"

#include <fmt/core.h>
#include <tinyxml.h>

namespace bake::art {
namespace {

// Only the text is escaped, so `tag` has to be a valid element name already.
std::string element(std::string_view tag, std::string_view text) {
    TIXML_STRING escaped;
    TiXmlBase::EncodeString(TIXML_STRING(text.data(), text.size()), &escaped);
    return fmt::format("<{0}>{1}</{0}>", tag, escaped.c_str());
}

}  // namespace

void PropertyList::integer(std::string_view key, int value) {
    entry(key, element("integer", std::to_string(value)));
}

void PropertyList::real(std::string_view key, double value) {
    entry(key, element("real", fmt::format("{}", value)));
}

void PropertyList::boolean(std::string_view key, bool value) {
    entry(key, value ? "<true/>" : "<false/>");
}

void PropertyList::string(std::string_view key, std::string_view value) {
    entry(key, element("string", value));
}

std::string PropertyList::document() const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body_ +
           "</dict>\n</plist>\n";
}

void PropertyList::entry(std::string_view key, std::string_view value) {
    body_.append(depth_, '\t');
    // Array items and the closing tag of a container come with an empty key and so write no key
    // element.
    if (!key.empty()) body_ += element("key", key);
    body_.append(value).push_back('\n');
}

}  // namespace bake::art
