/*
 * Wraps TinyXML for the loaders: one function checks, normalises and parses raw bytes, and the
 * others read attributes and children of the parsed tree. The element pointers that `children`
 * returns belong to the document and last no longer than it does.
 */
#include "frw/xml/xml.h"

#include "engine/base/text.h"
#include "engine/io/xml_nesting.h"
#include "frw/text/util.h"

namespace frw::xml {

bool parseBuffer(TiXmlDocument& document, std::string_view bytes, TiXmlEncoding encoding) {
    document.Clear();
    if (!engine::xmlFitsTheReader(bytes)) return false;
    std::string text;
    // A carriage return is dropped when a line feed follows, and turned into one when it stands
    // alone: "a\r\nb\rc" becomes "a\nb\nc".
    for (size_t i = 0; i < bytes.size(); ++i)
        if (!bytes.substr(i).starts_with("\r\n"))
            text.push_back(bytes[i] == '\r' ? '\n' : bytes[i]);
    // The parser steps over a whole UTF-8 sequence without looking for the end inside it.
    text.append(4, '\0');
    document.Parse(text.c_str(), nullptr, encoding);
    return !document.Error();
}

bool queryFloat(const TiXmlElement& element, const char* name, float& value) {
    return element.QueryFloatAttribute(name, &value) == TIXML_SUCCESS;
}

bool queryBool(const TiXmlElement& element, const char* name, bool& value) {
    const char* text = element.Attribute(name);
    if (text) value = frw::text::util::lower(text) == "true";
    return text != nullptr;
}

std::string attribute(const TiXmlElement& element, const char* name) {
    const char* text = element.Attribute(name);
    return text ? text : "";
}

std::vector<const TiXmlElement*> children(const TiXmlNode* parent, const char* name) {
    std::vector<const TiXmlElement*> found;
    for (const TiXmlElement* child = parent ? parent->FirstChildElement(name) : nullptr; child;
         child = child->NextSiblingElement(name))
        found.push_back(child);
    return found;
}

std::optional<Rgb8> colourAttribute(const TiXmlElement& element) {
    const char* text = element.Attribute("color");
    if (!text) return std::nullopt;
    std::vector<std::string> channels = frw::text::util::split(text, ",");
    // Exactly three entries are needed by the indexing below: extra channels are dropped and
    // absent ones become empty texts.
    channels.resize(3);
    // The cast keeps the low eight bits, so 300 would become 44.
    const auto channel = [&](int i) { return static_cast<uint8_t>(engine::toInt(channels[i])); };
    return Rgb8{channel(0), channel(1), channel(2)};
}

}  // namespace frw::xml
