/*
 * Finds a setting by going through the XML rows in file order and stopping at the first match, so
 * the earlier of two equal names wins.
 */
#include "frw/core/settings.h"

#include "engine/io/files.h"
#include "frw/xml/xml.h"

namespace frw {

std::string setting(std::string_view name) {
    TiXmlDocument document;
    xml::parseBuffer(document, engine::files().getFileData("common/settings.xml").value_or(""));
    for (const TiXmlElement* row : xml::children(document.RootElement(), "setting"))
        if (xml::attribute(*row, "name") == name) return xml::attribute(*row, "value");
    return {};
}

}  // namespace frw
