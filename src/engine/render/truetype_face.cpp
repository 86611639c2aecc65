/*
 * Measures and paints characters with FreeType. Each call loads its character into the face's
 * single glyph slot, so results must be read before the next load.
 */
#include "engine/render/truetype_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/io/files.h"

namespace engine {
namespace {

// FreeType gives these metrics in 64ths of a pixel.
constexpr int kUnitsPerPixel = 64;

}  // namespace

std::unique_ptr<TrueTypeFace> TrueTypeFace::load(std::string_view path, float size) {
    auto face = std::make_unique<TrueTypeFace>(files().getFileData(path).value_or(""), size);
    if (face->face_) return face;
    logRefused("font", path);
    return nullptr;
}

// On failure face_ stays null, which load checks. FreeType reads the font from bytes_ without
// copying it, so bytes_ is declared before library_ and destroyed after it.
TrueTypeFace::TrueTypeFace(std::string bytes, float size)
    : bytes_(std::move(bytes)), library_(nullptr, FT_Done_FreeType) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return;
    library_.reset(library);
    FT_Face face = nullptr;
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes_.data());
    if (FT_New_Memory_Face(library, data, static_cast<FT_Long>(bytes_.size()), 0, &face) == 0 &&
        FT_Set_Pixel_Sizes(face, 0, std::max(1L, std::lround(size))) == 0)
        face_ = face;
}

int TrueTypeFace::lineHeight() const {
    const FT_Size_Metrics& metrics = face_->size->metrics;
    // The descender is negative below the baseline: 1216 and -256 give 1472 / 64 = 23 pixels.
    return static_cast<int>(metrics.ascender - metrics.descender) / kUnitsPerPixel;
}

float TrueTypeFace::advance(char32_t character) const {
    if (FT_Load_Char(face_, character, FT_LOAD_NO_BITMAP) != 0) return 0;
    return static_cast<float>(face_->glyph->advance.x) / kUnitsPerPixel;
}

void TrueTypeFace::paint(char32_t character, Image& image, int x, int top) const {
    if (FT_Load_Char(face_, character, FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0) return;
    const FT_Bitmap& bitmap = face_->glyph->bitmap;
    x += face_->glyph->bitmap_left;
    // With an ascender of 19 pixels and a glyph rising 14 above the baseline, painting starts 5
    // rows below the line's top.
    top +=
        static_cast<int>(face_->size->metrics.ascender) / kUnitsPerPixel - face_->glyph->bitmap_top;

    const int rows = std::min<int>(bitmap.rows, image.height - top);
    const int columns = std::min<int>(bitmap.width, image.width - x);
    // Starting at -top and -x skips what lies outside the image: at x = -2 the first column
    // painted is 2.
    for (int row = std::max(0, -top); row < rows; ++row) {
        for (int column = std::max(0, -x); column < columns; ++column) {
            Rgba8& pixel = image.pixels[(top + row) * image.width + x + column];
            // Keeping the larger alpha stops a glyph's empty margin from erasing its neighbour.
            pixel = {255, 255, 255, std::max(pixel.a, bitmap.buffer[row * bitmap.pitch + column])};
        }
    }
}

}  // namespace engine
