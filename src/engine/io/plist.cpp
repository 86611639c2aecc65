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
    if (text && xmlFitsTheReader(*text)) {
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
    // A list nests as deep as the reader lets it, so the values still being filled wait on a
    // stack of our own rather than on the program's. Each points into its parent's items, which
    // take the next item only once this one is full and gone from the stack.
    struct Filling {
        PlistValue* value;
        const TiXmlElement* next;
        std::string key;
    };
    PlistValue root = start(element);
    std::vector<Filling> filling;
    if (root.kind_ != Kind::Scalar) filling.push_back({&root, element.FirstChildElement(), {}});
    while (!filling.empty()) {
        Filling& top = filling.back();
        const TiXmlElement* child = top.next;
        if (!child) {
            filling.pop_back();
            continue;
        }
        top.next = child->NextSiblingElement();
        if (child->Value() == std::string_view("key")) {
            top.key = textOf(*child);
            continue;
        }
        PlistValue& item = top.value->items_.emplace_back(start(*child));
        item.key_ = top.key;
        if (item.kind_ != Kind::Scalar) filling.push_back({&item, child->FirstChildElement(), {}});
    }
    return root;
}

PlistValue PlistValue::start(const TiXmlElement& element) {
    const std::string_view tag = element.Value();
    PlistValue value;
    if (tag == "dict") {
        value.kind_ = Kind::Dictionary;
    } else if (tag == "array") {
        value.kind_ = Kind::Array;
    } else {
        value.kind_ = Kind::Scalar;
        value.text_ = tag == "true" || tag == "false" ? std::string(tag) : textOf(element);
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
