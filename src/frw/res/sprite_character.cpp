// sprite: character files, which cut the animations of several characters out of one texture.

#include <fmt/core.h>

#include "frw/core/error.h"
#include "frw/file/manager.h"
#include "frw/res/sprite.h"
#include "frw/xml/xml.h"

namespace frw::res {
namespace {

bool fail(const std::string& message) {
    logError("bool frw::res::sprite::initWithXML(char const*, char const*)", message);
    return false;
}

Point readPoint(const TiXmlElement& element, const char* x, const char* y) {
    Point point;
    xml::queryFloat(element, x, point.x);
    xml::queryFloat(element, y, point.y);
    return point;
}

frame readFrame(const TiXmlElement& element) {
    float milliseconds = 0;
    xml::queryFloat(element, "delay", milliseconds);
    const Point origin = readPoint(element, "u0", "v0");
    // The file gives the delay in milliseconds, so 250 becomes 0.25 seconds. Its u1 and v1 are a
    // width and a height, not a corner: u0 = 0.25 and u1 = 0.5 put the end at 0.75.
    return {.delay = milliseconds / 1000,
            .uvOrigin = origin,
            .uvEnd = origin + readPoint(element, "u1", "v1"),
            .trim = readPoint(element, "trimx", "trimy"),
            .slot = readPoint(element, "slotx", "sloty"),
            .scale = readPoint(element, "scalex", "scaley"),
            .frameSize = readPoint(element, "frame_width", "frame_height"),
            .realSize = readPoint(element, "real_size_x", "real_size_y")};
}

}  // namespace

bool sprite::initWithXML(std::string_view file, std::string_view character) {
    // The extension is added only when the name has none: "hero" opens "hero.xml".
    const std::string path = std::string(file) + (file.find(".xml") == file.npos ? ".xml" : "");
    const file::Stream stream = file::manager::open(path, "rt");
    if (!stream) return fail(fmt::format("Error open file {}", path));
    TiXmlDocument document;
    if (!xml::parseBuffer(document, stream->bytes()))
        return fail(fmt::format("Error XML {}", stream->path()));

    if (character.empty()) character = name();
    // The handle lets a missing root element or a missing Asset child come out as a null node,
    // without a check at each level.
    const TiXmlNode* asset = TiXmlHandle(document.RootElement()).FirstChild("Asset").ToNode();
    for (const TiXmlElement* candidate : xml::children(asset, "CHARACTER")) {
        if (xml::attribute(*candidate, "name") != character) continue;
        // The order matters. Reading creates the animations and the texture, playing the first
        // animation makes its frame current, and only then can frame() give the rectangle for the
        // texture. The first character of that name wins.
        readCharacter(*candidate, file);
        playAnimation(0);
        return initWithTexture(characterTexture_, frame());
    }
    return fail(fmt::format("CANNOT FOUND CHARACTER {} IN {}", character, stream->path()));
}

void sprite::readCharacter(const TiXmlElement& character, std::string_view file) {
    // Textures are looked up beside the character file: "res/hero.xml" gives "res/". Without a
    // slash, npos + 1 wraps to 0 and the folder is empty.
    const std::string folder(file.substr(0, file.find_last_of("/\\") + 1));
    for (const TiXmlElement* run : xml::children(&character, "ANIMATION")) {
        animation& made = createAnimation(xml::attribute(*run, "name"));
        made.loop = xml::attribute(*run, "loop") == "true";
        made.hotspot = readPoint(*run, "hotspotx", "hotspoty");
        for (const TiXmlElement* picture : xml::children(run, "FRAME")) {
            made.addFrame(readFrame(*picture));
            // Called for every frame, but the first texture that loads serves them all.
            loadCharacterTexture(folder + xml::attribute(*picture, "tex"));
        }
    }
}

void sprite::loadCharacterTexture(const std::string& stem) {
    // Tries the extensions in this order until one loads. Once a texture is held, further stems
    // are not tried at all.
    for (const char* extension : {".png", ".jpg", ".pvr"})
        if (!characterTexture_) loadTexture(stem + extension);
}

Rect sprite::frame() const {
    const res::frame* shown = current_ && characterTexture_ ? current_->getCurrentFrame() : nullptr;
    // An empty rectangle stands for no current frame or no character texture.
    if (!shown) return {};
    const Size texels = characterTexture_->bounds().size;
    const Point extent = shown->uvEnd - shown->uvOrigin;
    // Fractions of the texture become texels: on 256 by 128, an origin of (0.25, 0.5) and an end
    // of (0.5, 1) give a 64 by 64 rectangle at (64, 64).
    return {{texels.width * shown->uvOrigin.x, texels.height * shown->uvOrigin.y},
            {texels.width * extent.x, texels.height * extent.y}};
}

}  // namespace frw::res
