#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "frw/core/types.h"
#include "frw/text/language.h"

class TiXmlElement;

namespace frw::text {

/// Every text that the player reads, by id, in the device's language or else in English.
class manager {
public:
    static manager* getInstance();
    /// Forgets every text.
    static void destroy();

    /// Reads the texts of all languages from an XML file; an empty path means "texts.xml". A file
    /// that is missing changes nothing.
    void load(std::string_view path, std::string_view zipPath = {});
    /// Reads the text file of the device's language, such as "it.txt", or else "en.txt".
    void load();
    /// Reads a text file of "id;text@" records over what the language has.
    void overrideLanguage(std::string_view path, TextLanguage language);

    /// Empty for an id without a text, which also leaves `colour` as it is.
    std::string get(unsigned id, Rgb8* colour = nullptr) const { return getString(id, colour); }
    /// Valid until texts are next loaded.
    const char* getString(unsigned id, Rgb8* colour = nullptr) const;

    void dumpCharactersUsed() const {}

private:
    static constexpr size_t kLanguages = size_t(TextLanguage::PortugueseBrazilian) + 1;

    struct Entry {
        std::string text;
        Rgb8 colour;
    };
    using Table = std::map<int, Entry>;

    Table& table(TextLanguage language) { return tables_[size_t(language)]; }
    const Table& table(TextLanguage language) const { return tables_[size_t(language)]; }
    const Table& deviceTable() const;
    void readEntry(const TiXmlElement& element);

    std::array<Table, kLanguages> tables_;
};

/// The text of an id, which may be given as an enumerator.
template <class Id>
std::string get(Id id) {
    return manager::getInstance()->get(static_cast<unsigned>(id));
}

}  // namespace frw::text
