#pragma once

#include <tinyxml.h>

#include <memory>
#include <string>

namespace frw::xml {

/// A document read from a file on disk, and typed attributes.
class XmlWrapper {
public:
    /// Without `utf8` the encoding is the one the file declares. False for a file that does not
    /// parse or that holds no element.
    bool load(const char* path, bool utf8);

    TiXmlDocument* document() const { return document_.get(); }
    TiXmlNode* rootNode() const { return root_; }
    TiXmlElement* root() const { return root_; }

    // Each answers the reader's result code, TIXML_SUCCESS when the attribute is read, and
    // leaves `out` as it was otherwise.
    static int getFloat(const TiXmlElement* element, const char* name, float* out);
    static int getInt(const TiXmlElement* element, const char* name, int* out);
    static int getString(const TiXmlElement* element, const char* name, std::string* out);
    /// True only for "true" as it stands, in small letters.
    static int getBool(const TiXmlElement* element, const char* name, bool* out);

private:
    std::unique_ptr<TiXmlDocument> document_;
    TiXmlElement* root_ = nullptr;
};

}  // namespace frw::xml
