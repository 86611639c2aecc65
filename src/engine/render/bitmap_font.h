#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/texture.h"

namespace engine {

/// The glyphs of a ".fnt" file, measured in texels.
class BitmapFont : public Object {
public:
    struct Glyph {
        Rect rect;
        Point offset;  // from the pen, which is at the top of the line; y grows downwards
        float advance = 0;
    };

    /// Null, and a log line, when the file or its image is missing or damaged.
    static Ref<BitmapFont> load(std::string_view path);

    float lineHeight() const { return lineHeight_; }
    const Ref<Texture>& texture() const { return texture_; }
    /// A character that the font lacks is shown as its question mark.
    const Glyph& glyph(char32_t character) const;

private:
    float lineHeight_ = 0;
    Ref<Texture> texture_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

class BitmapFontCache {
public:
    Ref<BitmapFont> get(std::string_view path);

private:
    std::map<std::string, Ref<BitmapFont>, std::less<>> fonts_;
};

BitmapFontCache& bitmapFontCache();

}  // namespace engine
