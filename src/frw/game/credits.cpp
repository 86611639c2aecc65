/*
 * Builds a column of text lines, pictures and gaps from an XML file and moves it up while the
 * popup is shown. The constructor sets the cursor and then reads the elements in file order; add
 * moves the cursor down and takes each item's start position from it. show puts the items back at
 * their starts and sets the roll going, update shifts them, and hide stops the roll. done needs to
 * look only at the last item.
 */
#include "frw/game/credits.h"

#include <fmt/core.h>

#include "frw/core/error.h"
#include "frw/file/manager.h"
#include "frw/res/placement.h"
#include "frw/text/manager.h"
#include "frw/xml/xml.h"

namespace frw::game {
namespace {

constexpr std::string_view kSignature =
    "frw::game::credits::credits(char const*, float, char const*)";
constexpr float kCentreX = res::placement::kDesignCentre.x;
constexpr float kBottom = 480;
constexpr float kGap = 20;
constexpr float kLineWidth = 300;

/// Below the bottom of the design space, and lower still on a screen taller than 2:3.
float firstCursor() {
    const Size screen = res::placement::screenPixels();
    // For a screen of 640 by 960 this is 0 and the cursor stays at 480; for 640 by 1136 it is 176,
    // and the roll starts at 656.
    const float taller = screen.height - 1.5f * screen.width;
    return taller < 0 ? kBottom : kBottom + taller;
}

}  // namespace

credits::credits(const char* xmlPath, float itemScale, const char* fontPath)
    : menuPopup(xmlPath ? xmlPath : ""),
      itemScale_(itemScale),
      fontPath_(fontPath ? fontPath : kDefaultFont) {
    background().centred = true;
    background().ratioPositioning = false;
    background().position(res::placement::kDesignCentre);
    // Has to come before read, since the items take their places from the cursor as they are
    // added.
    cursor_ = firstCursor();
    if (xmlPath) read(xmlPath);
    hide(-1);
}

void credits::read(std::string_view xmlPath) {
    const file::Stream stream = file::manager::open(xmlPath, "rt");
    if (!stream) return;
    TiXmlDocument document;
    // A file cut short is read as far as it goes.
    if (!xml::parseBuffer(document, stream->bytes()))
        logError(kSignature, fmt::format("Cannot load {}", xmlPath));
    const TiXmlElement* root = document.RootElement();
    if (!root) {
        logError(kSignature, "Root non trovato");
        return;
    }
    if (const TiXmlElement* properties = root->FirstChildElement("properties"))
        xml::queryFloat(*properties, "speed", speed_);
    for (const TiXmlElement* line : xml::children(root, "text")) readLine(*line);
}

void credits::readLine(const TiXmlElement& line) {
    // The query leaves this untouched when the attribute is missing or not a number, so -1 stands
    // for no code. A negative code in the file also falls through to the value.
    int code = -1;
    line.QueryIntAttribute("code", &code);
    const Rgb8 colour = xml::colourAttribute(line).value_or(engine::kWhite);
    float scale = 1;
    xml::queryFloat(line, "scale", scale);
    if (code >= 0)
        return addText(text::manager::getInstance()->get(unsigned(code)).c_str(), colour, scale);

    // An element with neither a code nor a value has nothing to show, not even a gap.
    const char* value = line.Attribute("value");
    if (!value) return;
    // Frame names are tried before plain text, so a word that is also a frame's name becomes a
    // picture. The lookup happens while the credits are built, so a sheet loaded later comes too
    // late.
    if (*value == '\0')
        addSpace();
    else if (res::manager::getSpriteFrame(value))
        addSprite(value, colour, scale);
    else
        addText(value, colour, scale);
}

void credits::addText(const char* text, Rgb8 colour, float scale) {
    Ref<res::font> line = res::font::create(fontPath_, res::FontAlign::Centre, kLineWidth);
    if (!line) return;
    // The element gets both scales multiplied, while the item keeps the file's own: 2 with an
    // itemScale_ of 0.5 is shown at 1.
    line->scale(scale * itemScale_);
    line->setColor(colour);
    line->text(text ? text : "");
    add(std::make_unique<creditsItem>(std::move(line), scale));
}

void credits::addSprite(const char* frame, Rgb8 colour, float scale) {
    Ref<res::sprite> picture = createSpriteByFrame(frame ? frame : "", frame ? frame : "");
    if (!picture) return;
    picture->scale(scale * itemScale_);
    picture->setColor(colour);
    add(std::make_unique<creditsItem>(std::move(picture), scale));
}

void credits::add(std::unique_ptr<creditsItem> item) {
    // A gap moves the cursor but makes no item, so gaps at the end of the file do not hold back
    // done.
    if (!item) {
        cursor_ += kGap;
        return;
    }
    res::element& shown = item->element();
    const float height = shown.size().height;
    if (item->picture())
        cursor_ += previousHeight_ + height * itemScale_ * 0.5f * item->scale;
    else
        cursor_ += previousHeight_ + height * shown.scale();
    previousHeight_ = height;
    item->start = {kCentreX, cursor_};
    shown.position(item->start);
    push(&shown);
    items_.push_back(std::move(item));
}

void credits::show(float time, CallAction end, float delay) {
    // hide leaves the items where the roll stopped, so they are put back before the popup appears.
    for (const auto& item : items_) item->element().position(item->start);
    running_ = true;
    menuPopup::show(time, std::move(end), delay);
}

void credits::hide(float time, CallAction end, float delay) {
    running_ = false;
    menuPopup::hide(time, std::move(end), delay);
}

void credits::update(float dt) {
    // Holds a reference for the whole call: should manager::update let go of the last other one,
    // the members read after it still exist.
    const Ref<credits> self(this);
    manager::update(dt);
    if (!running_) return;
    for (const auto& item : items_) {
        res::element& shown = item->element();
        shown.position(shown.position() - Point{0, dt * speed_});
    }
}

bool credits::done() const {
    if (items_.empty()) return true;
    const creditsItem& last = *items_.back();
    const float height = last.element().size().height * itemScale_;
    // With an itemScale_ of 1, a last picture 40 high must pass -20, and a line of that height
    // -40.
    const float gone = last.picture() ? -height * 0.5f : -height;
    return last.element().position().y < gone;
}

}  // namespace frw::game
