/*
 * Parses each XML file only to find mistakes, then writes the text as it was read, so that
 * comments and layout stay as they are.
 */
#include "bake/config/config.h"

#include <tinyxml.h>

#include "bake/core/files.h"
#include "bake/core/source.h"

namespace bake {

void bakeConfig(const Job& job) {
    for (const auto& file : findSources(job.content / "config", ".xml")) {
        const std::string text = readFile(file);
        TiXmlDocument document;
        document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
        if (document.Error()) throw SourceError(file, document.ErrorRow(), document.ErrorDesc());
        // Only the file name is kept: files from subdirectories land directly in "common".
        writeFile(job.package / "common" / file.filename(), text);
    }
}

}  // namespace bake
