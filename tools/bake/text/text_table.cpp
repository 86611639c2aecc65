/*
 * Reads the .texts sources into one table and writes that table as XML. A 'text' line opens an
 * entry, and the language lines below it fill its translations until the next 'text' line or the
 * end of the file. Malformed lines, repeated ids and repeated languages fail on the line at fault.
 */
#include "bake/text/text_table.h"

#include <fmt/core.h>
#include <tinyxml.h>

#include <algorithm>

#include "bake/text/utf8.h"

namespace bake {
namespace {

constexpr char kLineBreak = '|';

std::optional<Room> readRoom(const Line& line) {
    if (line.words.size() == 2) return std::nullopt;
    // The count is tested first, so that the words compared after it exist.
    if (line.words.size() != 8 || line.word(2) != "width" || line.word(4) != "scale" ||
        line.word(6) != "lines")
        line.fail("expected 'text ID width UNITS scale SCALE lines COUNT'");
    // Room::widthInTexels divides by the scale.
    if (line.decimal(5) <= 0) line.fail("the scale must be above 0");
    return Room{line.integer(3), line.decimal(5), line.integer(7)};
}

Text& addText(TextTable& table, const Line& line) {
    // The table spans all files, so an id may not recur in another file either. Map nodes stay
    // put, so the returned reference survives later insertions.
    const auto [entry, isNew] = table.try_emplace(line.integer(1), Text{line, readRoom(line)});
    if (!isNew) line.fail(fmt::format("there is already a text {}", entry->first));
    return entry->second;
}

void addTranslation(Text& text, const Line& line) {
    const std::string& language = line.word(0);
    if (std::ranges::find(kLanguages, language) == kLanguages.end())
        line.fail(fmt::format("'{}' is not a language", language));
    if (line.words.size() != 2 || line.word(1).empty()) line.fail("expected one text in quotes");

    std::string utf8 = line.word(1);
    // Done before decoding, so that both forms carry the newline: A|B becomes three characters.
    std::ranges::replace(utf8, kLineBreak, '\n');
    if (!text.translations.emplace(language, Translation{line, utf8, decodeUtf8(utf8, line)})
             .second)
        line.fail(fmt::format("'{}' is given twice", language));
}

}  // namespace

TextTable readTexts(const std::filesystem::path& directory) {
    TextTable table;
    for (const auto& file : findSources(directory, ".texts")) {
        // Starts empty in each file, so a translation cannot join the last text of the file
        // before.
        Text* current = nullptr;
        for (const Line& line : readSource(file)) {
            if (line.word(0) == "text")
                current = &addText(table, line);
            else if (current)
                addTranslation(*current, line);
            else
                line.fail("expected 'text'");
        }
    }
    return table;
}

std::string toXml(const TextTable& table) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<texts>\n";
    for (const auto& [id, text] : table) {
        xml += fmt::format("  <id value=\"{}\">\n", id);
        for (const auto& [language, translation] : text.translations) {
            std::string escaped;
            // A quote would end the attribute, and a bare newline would be read back as a space;
            // it is written as a character reference instead.
            TiXmlBase::EncodeString(translation.utf8, &escaped);
            xml += fmt::format("    <{} value=\"{}\"/>\n", language, escaped);
        }
        xml += "  </id>\n";
    }
    return xml + "</texts>\n";
}

}  // namespace bake
