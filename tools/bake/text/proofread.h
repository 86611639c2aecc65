#pragma once

#include "bake/text/glyph.h"
#include "bake/text/text_table.h"

namespace bake {

/// Throws a SourceError unless the text is there in every language, with the placeholders of the
/// English, in characters the font has, and short enough for its room.
void proofread(const Text& text, const Glyphs& glyphs);

}  // namespace bake
