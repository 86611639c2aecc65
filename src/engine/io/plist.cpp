#include "engine/io/plist.h"

#include <tinyxml.h>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/io/files.h"
#include "engine/io/xml_nesting.h"

namespace engine {
namespace {

std::string textOf(const TiXmlElement& element) {
    const char* text = element.GetText();
    return text ? text : "";
}

}  // namespace

std::optional<PlistValue> PlistValue::load(std::string_view path) {
    TiXmlDocument document;
    std::optional<std::string> text = files().getFileData(path);
    if (text && xmlNestsWithinLimit(*text)) {
        // The parser steps over a whole UTF-8 sequence without looking for the end inside it.
        text->append(4, '\0');
        document.Parse(text->c_str(), nullptr, TIXML_ENCODING_UTF8);
    }
    const TiXmlElement* root =
        TiXmlHandle(&document).FirstChildElement("plist").FirstChildElement("dict").ToElement();
    if (root && !document.Error()) return parse(*root);
    logRefused("property list", path);
    return std::nullopt;
}

PlistValue PlistValue::parse(const TiXmlElement& element) {
    const std::string_view tag = element.Value();
    PlistValue value;
    if (tag != "dict" && tag != "array") {
        value.kind_ = Kind::Scalar;
        value.text_ = tag == "true" || tag == "false" ? std::string(tag) : textOf(element);
        return value;
    }

    value.kind_ = tag == "dict" ? Kind::Dictionary : Kind::Array;
    std::string key;
    for (auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (child->Value() == std::string_view("key"))
            key = textOf(*child);
        else
            value.items_.emplace_back(parse(*child)).key_ = key;
    }
    return value;
}

int PlistValue::asInt() const {
    return toInt(text_);
}

float PlistValue::asFloat(float absent) const {
    return isNull() ? absent : toFloat(text_);
}

bool PlistValue::asBool() const {
    return text_ == "true" || asInt() != 0;
}

const PlistValue& PlistValue::operator[](std::string_view key) const {
    static const PlistValue kNothing;
    for (const PlistValue& item : items_)
        if (item.key_ == key) return item;
    return kNothing;
}

}  // namespace engine
