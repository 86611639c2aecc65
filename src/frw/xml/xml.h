#pragma once

#include <tinyxml.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frw/core/types.h"

// What the program adds to TinyXML.
namespace frw::xml {

/// Parses bytes that need no terminator, with every kind of line end read as a line feed. Bytes
/// that the reader may not be given (`engine::xmlFitsTheReader`) leave the document empty, and
/// answer false.
bool parseBuffer(TiXmlDocument& document, std::string_view bytes,
                 TiXmlEncoding encoding = TIXML_ENCODING_UTF8);

/// Each leaves `value` as it is, and answers false, when the element has no such attribute.
bool queryFloat(const TiXmlElement& element, const char* name, float& value);
/// True is "true" in any case of letters; every other text is false.
bool queryBool(const TiXmlElement& element, const char* name, bool& value);

/// An attribute's text, empty when there is none.
std::string attribute(const TiXmlElement& element, const char* name);
/// The attribute "color", written as "red,green,blue".
std::optional<Rgb8> colourAttribute(const TiXmlElement& element);
/// The child elements of that name, in order. A null parent has none.
std::vector<const TiXmlElement*> children(const TiXmlNode* parent, const char* name);

}  // namespace frw::xml
