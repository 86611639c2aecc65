#include "frw/res/bmfont.h"

#include <fmt/core.h>

#include "engine/director.h"
#include "frw/core/error.h"
#include "frw/file/manager.h"
#include "frw/res/manager.h"
#include "frw/res/placement.h"

namespace frw::res {
namespace {

constexpr int kRecordSize = 21;
constexpr size_t kFirstCapacity = 29;

}  // namespace

bmfont::bmfont(std::string_view name) : overlay(name, OverlayKind::GlyphFont) {}

Ref<bmfont> bmfont::create(std::string_view name) {
    const auto made = make<bmfont>(name);
    if (load(*made, name)) return made;
    logError("static frw::res::bmfont* frw::res::bmfont::create(char const*)",
             fmt::format("Error load bmfont {}", name));
    return nullptr;
}

bool bmfont::load(bmfont& label, std::string_view name) {
    const std::string glyphFile =
        std::string(name) + (name.find(".font") == name.npos ? ".font" : "");
    file::Stream stream = file::manager::open(glyphFile, "rb");
    if (!stream) return false;

    label.name_ = name;
    label.glyphs_ = {};
    Size cell;
    for (int records = stream->length() / kRecordSize; records > 0; --records) {
        const uint8_t code = stream->read_byte();
        const int width = stream->read_int();
        const int height = stream->read_int();
        const int advance = stream->read_int();
        const Point topLeft{stream->read_float(), stream->read_float()};
        label.addChar(code, topLeft, topLeft + Point{float(width), float(height)});
        label.glyphs_[code].advance = advance;
        cell = {float(width), float(height)};
    }
    file::manager::close(std::move(stream));

    for (const char* extension : {".png", ".jpg", ".pvr"}) {
        const std::string image = glyphFile + extension;
        if (label.initWithFile(image, kFirstCapacity)) {
            label.imageName_ = image;
            break;
        }
    }
    label.cellWidth_ = cell.width;
    label.cellHeight_ = cell.height;
    return true;
}

void bmfont::addChar(uint8_t code, Point topLeft, Point bottomRight) {
    glyphs_[code] = {.topLeft = topLeft, .bottomRight = bottomRight, .code = code};
}

Rect bmfont::getRectCh(uint8_t code) const {
    const Glyph& glyph = glyphs_[code];
    return {glyph.topLeft,
            Size{glyph.bottomRight.x - glyph.topLeft.x, glyph.bottomRight.y - glyph.topLeft.y}};
}

engine::Sprite& bmfont::addChild(uint8_t code) {
    const auto letter = make<engine::Sprite>();
    if (getTexture()) letter->initWithTexture(getTexture(), getRectCh(code));
    letter->setScale(scale());
    Node::addChild(*letter);
    return *letters_.emplace_back(letter);
}

void bmfont::showText(std::string_view plain) {
    text_ = plain;
    for (const Ref<engine::Sprite>& letter : letters_) letter->setVisible(false);
    for (size_t i = 0; i < text_.size(); ++i) {
        const auto code = static_cast<uint8_t>(text_[i]);
        engine::Sprite& letter = i < letters_.size() ? *letters_[i] : addChild(code);
        letter.setVisible(true);
        if (getTexture()) letter.setTextureRect(getRectCh(code));
    }
}

void bmfont::position(Point point) {
    place(point, placement::byRatio(point) + placement::blackBand());
    // The batch stays at the origin, unscaled; the letters are placed and scaled one by one.
    engine::Node::setPosition(Point{});
    const float s = scale();
    Point pen = point;
    for (size_t i = 0; i < text_.size(); ++i) {
        const auto code = static_cast<uint8_t>(text_[i]);
        if (code == ' ') {
            pen.x += cellWidth_ * s;
        } else if (code == '\n') {
            pen = {point.x, pen.y + 2 * cellHeight_ * s};
        } else if (i < letters_.size()) {
            const Point screen = placement::byRatio(pen) + placement::blackBand();
            letters_[i]->setPosition(engine::director().convertToGL(screen));
            pen.x += (float(glyphs_[code].advance) + cellWidth_) * s;
        }
    }
}

void bmfont::scale(float factor) {
    element::scale(factor);
    engine::Node::setScale(1);
    for (const Ref<engine::Sprite>& letter : letters_) letter->setScale(factor);
}

void bmfont::push(manager* owner) {
    pop();
    if (!owner) return;
    owner->push(this);
    owner->addChild(*this, kOnTop);
}

void bmfont::pop() {
    manager* owner = getManager();
    if (!owner) return;
    const Ref<bmfont> self(this);
    owner->pop(this);
    owner->removeChild(*this);
}

}  // namespace frw::res
