#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/image.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// A TrueType font at one size, measured in pixels.
class TrueTypeFace {
public:
    /// Null, and a log line, when the file is missing or damaged.
    static std::unique_ptr<TrueTypeFace> load(std::string_view path, float size);

    TrueTypeFace(std::string bytes, float size);

    int lineHeight() const;
    float advance(char32_t character) const;
    /// Draws a character in white, with the pen at `x` on the line whose top is `top`.
    void paint(char32_t character, Image& image, int x, int top) const;

private:
    std::string bytes_;
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;  // owns the face
    FT_FaceRec_* face_ = nullptr;
};

}  // namespace engine
