#include "game/race/controls/control_layouts.h"

#include <algorithm>

#include "frw/dsp/screen.h"
#include "frw/file/manager.h"

using Files = frw::file::manager;
using frw::file::Stream;
using frw::file::StreamFile;

namespace {

constexpr const char* kFileName = "controller.bin";
constexpr int kFileSize = 1344;
constexpr int kReservedPerPoint = 20;

Point readPoint(StreamFile& stream) {
    stream.seek(kReservedPerPoint);
    return {stream.read_float(), stream.read_float()};
}

void writePoint(StreamFile& stream, Point point) {
    stream.write_field("", kReservedPerPoint);
    stream.write_float(point.x);
    stream.write_float(point.y);
}

/// In design units, for the rounding of a drag's steps.
constexpr float kSlack = 1;

/// How far a control of that `size()` covers on each side of its centre, in design units stretched
/// over the screen. At scale 4 it covers twice its size on each side; only its position is
/// stretched, so on a screen taller than 2:3 it spans fewer of those units upright than across.
Size halfDrawn(Size control) {
    const frw::dsp::screen& screen = *frw::dsp::screen::getInstance();
    const Point ratio = screen.getRatioPosition();
    const Size design = frw::dsp::screen::kDesignSize;
    return {2 * control.width * ratio.x * design.width / float(screen.width()),
            2 * control.height * ratio.y * design.height / float(screen.height())};
}

/// `value` within [low, high], or their middle when the span is too short to hold it.
float within(float value, float low, float high) {
    return low <= high ? std::clamp(value, low, high) : (low + high) / 2;
}

}  // namespace

Point onGlass(Point centre, Size control) {
    const Size half = halfDrawn(control);
    const Size design = frw::dsp::screen::kDesignSize;
    return {within(centre.x, half.width, design.width - half.width),
            within(centre.y, half.height, design.height - half.height)};
}

Size holdingEach(std::initializer_list<Size> sizes) {
    Size holding;
    for (const Size size : sizes)
        holding = {std::max(holding.width, size.width), std::max(holding.height, size.height)};
    return holding;
}

Rect ControlLayouts::reach(Size arrow) {
    const frw::dsp::screen& screen = *frw::dsp::screen::getInstance();
    const Size design = frw::dsp::screen::kDesignSize;
    const Point ratio = screen.getRatioPosition();
    // The editor keeps an arrow wholly on the screen. Earlier ones let an arrow grabbed by its
    // edge follow the finger until only that edge was left on the screen; earlier still, an arrow
    // moved by the finger's travel over the position ratio, while it was drawn with the design
    // space stretched over the screen: on a screen taller than 2:3 it ran ahead of the finger, up
    // to the screen's height in those units from either end. Players keep layouts saved those
    // ways, which are drawn pulled back onto the screen, and this reach holds them all.
    const Size drawn = halfDrawn(arrow);
    const Size half{drawn.width + kSlack, drawn.height + kSlack};
    const float travel = float(screen.height()) / ratio.y;
    const float top = std::min(0.0f, design.height - travel) - half.height;
    const float bottom = std::max(design.height, travel) + half.height;
    return {{-half.width, top}, {design.width + 2 * half.width, bottom - top}};
}

ControlLayout ControlLayout::standard(Size leftButton, Size pedalButton) {
    // Buttons are drawn at scale 4, so twice a size is half of what it covers. On a screen wider
    // than 2:3 the bottom of the design space is off the screen, and the row comes up onto it.
    const Point left{2 * leftButton.width, 480 - 2 * leftButton.height};
    return {.left = onGlass(left, leftButton),
            .right = onGlass({left.x + 4 * leftButton.width, left.y}, leftButton),
            .pedal = onGlass({320 - 2 * pedalButton.width, left.y}, pedalButton)};
}

ControlLayouts ControlLayouts::load(const ControlLayout& fallback, Size arrow) {
    ControlLayouts file;
    file.layouts_.fill(fallback);
    const Stream stream = Files::open(Files::getWriteablePath() + "/" + kFileName, "rb");
    if (!stream || stream->length() < kFileSize) return file;
    const Rect reach = ControlLayouts::reach(arrow);
    for (ControlLayout& layout : file.layouts_) {
        const ControlLayout stored{readPoint(*stream), readPoint(*stream), readPoint(*stream)};
        if (reach.containsPoint(stored.left) && reach.containsPoint(stored.right) &&
            reach.containsPoint(stored.pedal))
            layout = stored;
    }
    return file;
}

bool ControlLayouts::save() const {
    Stream stream = Files::open(kFileName, "wb");
    for (const ControlLayout& layout : layouts_)
        for (const Point point : {layout.left, layout.right, layout.pedal})
            writePoint(*stream, point);
    return Files::close(std::move(stream));
}
