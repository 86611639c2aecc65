#include "game/race/controls/control_layouts.h"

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

/// A finger can put a button only where the screen is: anything else is a damaged file, whose
/// buttons nobody could reach.
bool isOnScreen(Point point) {
    const Size screen = frw::dsp::screen::kDesignSize;
    return point.x >= 0 && point.x <= screen.width && point.y >= 0 && point.y <= screen.height;
}

}  // namespace

ControlLayout ControlLayout::standard(Size leftButton, Size pedalButton) {
    // Buttons are drawn at scale 4, so twice a size is half of what it covers.
    const Point left{2 * leftButton.width, 480 - 2 * leftButton.height};
    return {.left = left,
            .right = {left.x + 4 * leftButton.width, left.y},
            .pedal = {320 - 2 * pedalButton.width, left.y}};
}

ControlLayouts ControlLayouts::load(const ControlLayout& fallback) {
    ControlLayouts file;
    file.layouts_.fill(fallback);
    const Stream stream = Files::open(Files::getWriteablePath() + "/" + kFileName, "rb");
    if (!stream || stream->length() < kFileSize) return file;
    for (ControlLayout& layout : file.layouts_) {
        const ControlLayout stored{readPoint(*stream), readPoint(*stream), readPoint(*stream)};
        if (isOnScreen(stored.left) && isOnScreen(stored.right) && isOnScreen(stored.pedal))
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
