/*
 * Holds the label work that does not depend on the node's type: placing a design position on the
 * screen, testing a touch, and choosing a font file by language.
 */
#include "frw/res/text_overlay.h"

#include "frw/file/shortcuts.h"
#include "frw/res/placement.h"
#include "frw/text/language.h"

namespace frw::res::labels {
namespace {

std::string languageFolder() {
    switch (currentTextLanguage()) {
        case TextLanguage::Romanian: return "ro/";
        case TextLanguage::Polish: return "pl/";
        case TextLanguage::Russian: return "ru/";
        default: return "";
    }
}

}  // namespace

Point toScreen(Point design, bool ratioPositioning, const float* band) {
    // A band that is given takes precedence, and ratioPositioning is then not looked at.
    if (band) return placement::byRatio(design) + Point{0, *band};
    return ratioPositioning ? placement::byRatio(design) + placement::blackBand()
                            : placement::stretched(design);
}

bool isHit(const element& label, Point view) {
    const Size design = placement::toDesign({view.x, view.y});
    const Rect area{label.position(), label.size() * label.scale()};
    // The far edges are excluded, so a point on the border between two adjoining labels hits only
    // one.
    return design.width >= area.minX() && design.width < area.maxX() &&
           design.height >= area.minY() && design.height < area.maxY();
}

std::string fontForLanguage(std::string_view path, std::string_view otherwise) {
    const std::string folder = languageFolder();
    // For Russian, "fonts/a.ttf" becomes "fonts/ru/a.ttf". A path without a slash gets the folder
    // in front, as npos + 1 wraps to 0.
    const std::string chosen = folder.empty()
                                   ? std::string(otherwise)
                                   : std::string(path).insert(path.rfind('/') + 1, folder);
    return file::exists(chosen) ? chosen : std::string(path);
}

}  // namespace frw::res::labels
