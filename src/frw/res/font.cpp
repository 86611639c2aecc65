#include "frw/res/font.h"

#include <fmt/core.h>

#include "frw/core/error.h"
#include "frw/res/placement.h"

namespace frw::res {
namespace {

template <class Align>
float anchorOf(Align align) {
    const int code = static_cast<int>(align);
    return code == 1 || code == 2 ? static_cast<float>(code) / 2 : 0;
}

bool isFontFile(std::string_view path) {
    return path.find(".fnt") != path.npos;
}

Ref<font> loaded(std::string_view path, FontAlign align, float width, FontAlignV alignV,
                 std::string_view leadingParameters) {
    const auto made = make<font>(path);
    if (made->load(path, align, width, alignV)) {
        made->disableBilinearFilter();
        made->position(kOffScreen);
        return made;
    }
    logError(fmt::format("static frw::res::font* frw::res::font::create({}, frw::res::FontAlign, "
                         "float, frw::res::FontAlignV)",
                         leadingParameters),
             fmt::format("Cannot load {}", path));
    return nullptr;
}

}  // namespace

Ref<font> font::create(std::string_view path, FontAlign align, float width, FontAlignV alignV) {
    return isFontFile(path) ? loaded(path, align, width, alignV, "char const*") : nullptr;
}

Ref<font> font::create(std::string_view alternative, std::string_view path, FontAlign align,
                       float width, FontAlignV alignV) {
    if (!isFontFile(path)) return nullptr;
    return loaded(labels::fontForLanguage(path, alternative), align, width, alignV,
                  "char const*, char const*");
}

bool font::load(std::string_view fntFile, FontAlign align, float width, FontAlignV alignV) {
    const bool found = initWithString("", fntFile, placement::byRatio({width, 0}).x,
                                      static_cast<engine::TextAlign>(align));
    setAnchorPoint({anchorOf(align), anchorOf(alignV)});
    text("");
    return found;
}

Size font::size() const {
    return placement::toDesign(getContentSize());
}

float font::bandHeight() const {
    const Size screen = placement::screenPixels();
    return (screen.height - 1.5f * screen.width) / 2;
}

}  // namespace frw::res
