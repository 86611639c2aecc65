/*
 * Bakes the texts and their font from the content folder into the package. The texts are read
 * first, because the characters they use decide which glyphs are borrowed. Each text is then
 * proofread against the finished glyphs, and writing starts only after that, so a text that fails
 * leaves the font and the XML unwritten.
 */
#include "bake/text/text.h"

#include "bake/core/files.h"
#include "bake/core/palette.h"
#include "bake/text/face.h"
#include "bake/text/font_page.h"
#include "bake/text/proofread.h"
#include "bake/text/unifont.h"

namespace bake {
namespace {

constexpr int kReviewZoom = 3;

/// Our own glyphs, and the borrowed ones that the face asks for or a text uses.
Glyphs gatherGlyphs(Face face, const TextTable& table) {
    for (const auto& [id, text] : table)
        for (const auto& [language, translation] : text.translations)
            face.borrowed.insert(translation.characters.begin(), translation.characters.end());
    // merge takes over only the characters that the face lacks, so a glyph drawn in the font
    // source wins over a borrowed one.
    face.glyphs.merge(borrowGlyphs(VEXORIA_UNIFONT, face.borrowed));
    return face.glyphs;
}

void writeFont(const Job& job, const Glyphs& glyphs) {
    const Line paletteFile{.file = job.content / "palette.txt"};
    const Palette palette(paletteFile.file);
    const FontPage page = makeFontPage(glyphs, "menu.png", palette.colour("white", paletteFile),
                                       palette.colour("ink", paletteFile));
    writeFile(job.package / "iphone/fonts/menu.fnt", page.description);
    writeFile(job.package / "iphone/fonts/menu.png", page.image.encodePng());

    // The sheet on a coloured ground is made only when the job names a review folder, and is no
    // part of the package.
    if (!job.review) return;
    Image sheet(page.image.width(), page.image.height(), palette.colour("azure", paletteFile));
    sheet.stamp(page.image, 0, 0);
    writeFile(*job.review / "font.png", sheet.enlarged(kReviewZoom).encodePng());
}

}  // namespace

void bakeText(const Job& job) {
    const TextTable table = readTexts(job.content / "text");
    const Glyphs glyphs = gatherGlyphs(readFace(job.content / "text/menu.font"), table);
    for (const auto& [id, text] : table) proofread(text, glyphs);

    writeFont(job, glyphs);
    writeFile(job.package / "common/texts.xml", toXml(table));
}

}  // namespace bake
