// What the platform knows of the device, and the promotion page that depends on it.

#include <fmt/core.h>

#include "engine/host.h"
#include "frw/core/error.h"
#include "frw/core/settings.h"
#include "frw/dsp/screen.h"
#include "frw/file/manager.h"
#include "frw/file/shortcuts.h"
#include "frw/platform/platform.h"

namespace frw {

// The division is done in floats, and the comparison is strict: 768x1024 gives 0.75 and so 1,
// 720x1280 gives 0.5625 and so 0, and exactly 2:3, such as 640x960, still counts as 0.
int platform::GetScreenType() {
    constexpr float kTwoByThree = 0.6666667f;
    const dsp::screen& screen = *dsp::screen::getInstance();
    return float(screen.width()) / float(screen.height()) > kTwoByThree ? 1 : 0;
}

// Below 480 the width has to match exactly: 360 is neither Small nor Medium, so it is logged and
// answered as Unknown.
DeviceType platform::GetDeviceType() {
    const int width = dsp::screen::getInstance()->width();
    if (width == 240) return DeviceType::Small;
    if (width == 320) return DeviceType::Medium;
    if (width >= 480) return DeviceType::Large;
    logError("static frw::DeviceType frw::platform::GetDeviceType()", "Device Unknown");
    return DeviceType::Unknown;
}

std::string platform::OS_GetDeviceName() {
    const std::string manufacturer = engine::host().systemProperty("ro.product.manufacturer");
    const std::string model = engine::host().systemProperty("ro.product.model");
    return manufacturer.empty() && model.empty() ? "N/A" : manufacturer + "/" + model;
}

std::string platform::GetDocumentFile(Text name) {
    return fmt::format("{}/{}", file::manager::getWriteablePath(), name);
}

// The count is written back on each call, so it survives a restart. With an interval of 3, a
// missing file makes the first call store 0 and answer false; the next three store 1, 2 and 3; the
// fifth finds 3, answers true and stores 0 again. From then on every fourth call is due.
bool platform::System_isShowAppsPromo(int interval) {
    constexpr Text kCounterFile = "promo.bin";
    const std::optional<int32_t> calls = file::readInt(kCounterFile);
    const bool due = calls && *calls >= interval;
    file::writeInt(kCounterFile, calls && !due ? *calls + 1 : 0);
    return due;
}

void platform::System_AppsPromo() {
    const dsp::screen& screen = *dsp::screen::getInstance();
    System_OpenWebPage(fmt::format("{}/~appspromo/{}/{}/{}", setting("url.promotion"),
                                   screen.height() < screen.width() ? "landscape" : "portrait",
                                   GetScreenType() == 1 ? "4_3" : "16_9",
                                   Is_Android() ? "Android" : "iOS"));
}

}  // namespace frw
