/*
 * Reads a text font description line by line into glyphs, a line height and a texture, and keeps
 * the loaded fonts by path. `BitmapFontCache::get` calls `BitmapFont::load` for a path it does not
 * hold yet; `load` wraps each line in a `Record`, which searches the line anew for each key asked
 * of it.
 */
#include "engine/render/bitmap_font.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/io/files.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

/// One line of a font file: a kind, then key=value pairs.
class Record {
public:
    explicit Record(std::string_view line) : line_(line) {}

    std::string_view kind() const { return line_.substr(0, line_.find(' ')); }
    int integer(std::string_view key) const { return toInt(valueOnwards(key)); }
    float number(std::string_view key) const { return static_cast<float>(integer(key)); }
    std::string_view quoted(std::string_view key) const {
        // For "a.png" in quotes the closing quote is at 6, so 5 characters are taken. A value
        // without an opening quote gives an empty view.
        const std::string_view rest = valueOnwards(key);
        return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : std::string_view();
    }

private:
    std::string_view valueOnwards(std::string_view key) const {
        // The space and the '=' make the whole key match: "x" finds " x=12" but not " xoffset=3".
        const std::string pattern = std::string(" ").append(key).append("=");
        const size_t at = line_.find(pattern);
        return at == line_.npos ? std::string_view() : line_.substr(at + pattern.size());
    }

    std::string_view line_;
};

BitmapFont::Glyph readGlyph(const Record& record) {
    return {.rect = {{record.number("x"), record.number("y")},
                     {record.number("width"), record.number("height")}},
            .offset = {record.number("xoffset"), record.number("yoffset")},
            .advance = record.number("xadvance")};
}

}  // namespace

Ref<BitmapFont> BitmapFont::load(std::string_view path) {
    const std::string text = files().getFileData(path).value_or("");
    const Ref<BitmapFont> font = make<BitmapFont>();
    for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        // A last line without a line break ends at the end of the text, and `start` then lies past
        // it, which ends the loop.
        end = std::min(text.find('\n', start), text.size());
        const Record record(std::string_view(text).substr(start, end - start));
        if (record.kind() == "char")
            font->glyphs_[record.integer("id")] = readGlyph(record);
        else if (record.kind() == "common")
            font->lineHeight_ = record.number("lineHeight");
        else if (record.kind() == "page")
            font->texture_ = textureCache().addImage(
                Files::fullPathFromRelativeFile(record.quoted("file"), path));
    }
    // A file that could not be read arrives here as an empty text, with no glyphs, and is refused
    // like a damaged one.
    if (font->texture_ && font->lineHeight_ > 0 && !font->glyphs_.empty()) return font;
    logRefused("font", path);
    return nullptr;
}

const BitmapFont::Glyph& BitmapFont::glyph(char32_t character) const {
    // Static, because the caller gets a reference. It has no size and no advance, for a font that
    // lacks even the question mark.
    static const Glyph kNothing;
    auto found = glyphs_.find(character);
    if (found == glyphs_.end()) found = glyphs_.find(U'?');
    return found == glyphs_.end() ? kNothing : found->second;
}

Ref<BitmapFont> BitmapFontCache::get(std::string_view path) {
    if (const auto found = fonts_.find(path); found != fonts_.end()) return found->second;
    Ref<BitmapFont> font = BitmapFont::load(path);
    // A failure is not remembered, so the next call for this path tries the file again.
    if (font) fonts_.emplace(path, font);
    return font;
}

}  // namespace engine
