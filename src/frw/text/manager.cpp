/*
 * Keeps one table per language, from id to text and colour, and answers lookups from the device's
 * table with English behind it. The XML load empties most tables and fills them for many languages
 * at once; the text file load then writes over the texts of a single language. That order matters,
 * since an XML load that comes second throws away what the text files put into the tables it
 * empties.
 */
#include "frw/text/manager.h"

#include <algorithm>

#include "engine/base/text.h"
#include "frw/core/error.h"
#include "frw/file/manager.h"
#include "frw/file/shortcuts.h"
#include "frw/text/util.h"
#include "frw/xml/xml.h"

namespace frw::text {
namespace {

using enum TextLanguage;

/// In the order in which a colour carries over from one language to the next.
constexpr std::pair<const char*, TextLanguage> kXmlLanguages[] = {{"ita", Italian},
                                                                  {"cn", Chinese},
                                                                  {"ru", Russian},
                                                                  {"ko", Korean},
                                                                  {"eng", English},
                                                                  {"ger", German},
                                                                  {"fra", French},
                                                                  {"spa", Spanish},
                                                                  {"spa_ar", SpanishAmerican},
                                                                  {"por", Portuguese},
                                                                  {"por_br", PortugueseBrazilian}};

/// What a new load empties first: the first ten tables, so every language of the file but Korean,
/// whose texts stay as the first load left them. The text files' own languages stay too.
constexpr TextLanguage kEmptiedByLoad[] = {
    English, Italian, German, French, Spanish, SpanishAmerican, Portuguese, PortugueseBrazilian,
    Chinese, Russian};

constexpr std::pair<const char*, TextLanguage> kTextFiles[] = {
    {"it.txt", Italian},  {"cn.txt", Chinese},    {"de.txt", German}, {"fr.txt", French},
    {"es.txt", Spanish},  {"pt.txt", Portuguese}, {"ko.txt", Korean}, {"ru.txt", Russian},
    {"ro.txt", Romanian}, {"pl.txt", Polish},     {"nl.txt", Dutch},  {"ja.txt", Japanese}};

/// Hungarian and the two American variants have no texts of their own to read.
TextLanguage withOwnTexts(TextLanguage language) {
    const bool known =
        std::ranges::count(kTextFiles, language, [](auto& row) { return row.second; });
    return known ? language : English;
}

void logLoadError(std::string_view message) {
    logError("void frw::text::manager::load(char const*, char const*)", message);
}

std::string withoutComments(std::string_view text) {
    std::string joined;
    for (const std::string& line : util::split(text, "\n"))
        if (line.find("/*") == line.npos) joined += line;
    return joined;
}

}  // namespace

manager* manager::getInstance() {
    static manager instance;
    return &instance;
}

// The instance itself lives on and can be loaded again, but pointers handed out by getString
// dangle from here on.
void manager::destroy() {
    getInstance()->tables_ = {};
}

void manager::load(std::string_view path, std::string_view zipPath) {
    const file::Stream stream = file::manager::open(path.empty() ? "texts.xml" : path, "rt", {},
                                                    file::manager::kDefaultCapacity, zipPath);
    if (!stream) return;
    TiXmlDocument document;
    // The second attempt runs only when the opened file does not parse. If both fail, the cleared
    // document has no root, so the tables below are still emptied and a second error is logged.
    if (!xml::parseBuffer(document, stream->bytes()) &&
        !xml::parseBuffer(document, file::manager::getFileData("res/texts.xml").value_or(""))) {
        logLoadError("Cannot load texts.xml");
        document.Clear();
    }

    for (const TextLanguage language : kEmptiedByLoad) table(language).clear();
    if (!document.RootElement()) return logLoadError("Root non trovato texts.xml");
    for (const TiXmlElement* entry : xml::children(document.RootElement(), "id")) readEntry(*entry);
}

// The colour starts as the entry's own, or black, and each language that names one changes it for
// those after it. With a colour on "cn" alone, "ita" stays black while "cn", "ru" and the rest
// take the new one.
void manager::readEntry(const TiXmlElement& element) {
    const int id = engine::toInt(xml::attribute(element, "value"));
    Rgb8 colour = xml::colourAttribute(element).value_or(engine::kBlack);
    for (const auto& [name, language] : kXmlLanguages) {
        const TiXmlElement* child = element.FirstChildElement(name);
        if (!child) continue;
        std::string text = xml::attribute(*child, child->Attribute("value") ? "value" : "text");
        std::ranges::replace(text, '#', ' ');
        colour = xml::colourAttribute(*child).value_or(colour);
        // An id that is already present keeps its first entry, be it from a duplicate in the file
        // or, for Korean, from an earlier load.
        table(language).try_emplace(id, Entry{std::move(text), colour});
    }
}

void manager::load() {
    const TextLanguage language = withOwnTexts(currentTextLanguage());
    for (const auto& [path, itsLanguage] : kTextFiles)
        if (itsLanguage == language) overrideLanguage(path, language);
    // English has no row in kTextFiles, so it is read here. For another language this happens only
    // if its table is still empty: with German texts from the XML, a missing "de.txt" does not
    // bring in "en.txt".
    if (language == English || table(language).empty()) overrideLanguage("en.txt", English);
}

// A language without a text file of its own, such as SpanishAmerican, has its records written to
// the English table.
void manager::overrideLanguage(std::string_view path, TextLanguage language) {
    Table& texts = table(withOwnTexts(language));
    for (const auto& record : util::split(withoutComments(file::readAll(path).value_or("")), "@")) {
        const std::vector<std::string> fields = util::split(record, ";");
        // Splitting leaves out empty runs, so a record with an id but no text, such as "12;", has
        // one field and changes nothing.
        if (fields.size() < 2) continue;
        std::string text = fields[1];
        // Puts back the semicolons that belong to the text: "7;a;b" splits into three fields and
        // gives "a;b" for id 7.
        for (size_t i = 2; i < fields.size(); ++i) text += ';' + fields[i];
        std::ranges::replace(text, '#', '\n');
        // An id known from the XML keeps its colour and only its text is replaced; a new id
        // becomes white.
        const auto entry = texts.try_emplace(engine::toInt(fields[0]), Entry{"", engine::kWhite});
        entry.first->second.text = std::move(text);
    }
}

// Takes the first table that is not empty: the device's, then English, then Italian, even if that
// one is empty too. Japanese devices go straight to English, and languages without a text file do
// so through withOwnTexts.
const manager::Table& manager::deviceTable() const {
    const TextLanguage device = currentTextLanguage();
    for (const TextLanguage language :
         {device == Japanese ? English : withOwnTexts(device), English})
        if (!table(language).empty()) return table(language);
    return table(Italian);
}

const char* manager::getString(unsigned id, Rgb8* colour) const {
    for (const Table* texts : {&deviceTable(), &table(English)}) {
        const auto found = texts->find(static_cast<int>(id));
        if (found == texts->end()) continue;
        // Written before the text is checked, so an entry with an empty text still sets the
        // colour. The search then goes on to English, whose entry, if there is one, sets it again.
        if (colour) *colour = found->second.colour;
        if (!found->second.text.empty()) return found->second.text.c_str();
    }
    return "";
}

}  // namespace frw::text
