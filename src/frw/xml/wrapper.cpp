/*
 * Loads an XML file into a document that the wrapper owns, and reads single attributes through
 * static getters that need no loaded file. `load` passes the raw bytes to `parseBuffer` and keeps
 * a plain pointer to the root element.
 */
#include "frw/xml/wrapper.h"

#include <fstream>
#include <iterator>

#include "frw/xml/xml.h"

namespace frw::xml {

bool XmlWrapper::load(const char* path, bool utf8) {
    // The former document is destroyed here, and each element pointer taken from it dies with it,
    // even if this load then fails.
    document_ = std::make_unique<TiXmlDocument>();
    std::ifstream file(path ? path : "", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    // A file that did not open leaves the stream failed, so nothing is parsed.
    const bool parsed =
        file && parseBuffer(*document_, bytes, utf8 ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_UNKNOWN);
    root_ = parsed ? document_->RootElement() : nullptr;
    return root_ != nullptr;
}

int XmlWrapper::getFloat(const TiXmlElement* element, const char* name, float* out) {
    double value = 0;
    const int result = element ? element->QueryDoubleAttribute(name, &value) : TIXML_NO_ATTRIBUTE;
    if (result == TIXML_SUCCESS && out) *out = static_cast<float>(value);
    return result;
}

int XmlWrapper::getInt(const TiXmlElement* element, const char* name, int* out) {
    int value = 0;
    const int result = element ? element->QueryIntAttribute(name, &value) : TIXML_NO_ATTRIBUTE;
    if (result == TIXML_SUCCESS && out) *out = value;
    return result;
}

int XmlWrapper::getString(const TiXmlElement* element, const char* name, std::string* out) {
    const char* text = element ? element->Attribute(name) : nullptr;
    if (text && out) *out = text;
    return text ? TIXML_SUCCESS : TIXML_NO_ATTRIBUTE;
}

int XmlWrapper::getBool(const TiXmlElement* element, const char* name, bool* out) {
    const char* text = element ? element->Attribute(name) : nullptr;
    // A text such as "1" or "True" is stored as false and still answers TIXML_SUCCESS.
    if (text && out) *out = std::string_view(text) == "true";
    return text ? TIXML_SUCCESS : TIXML_NO_ATTRIBUTE;
}

}  // namespace frw::xml
