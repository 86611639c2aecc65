/*
 * Checks what the platform layer says about the screen and the device, and when a promotion is
 * due. The framework runs on a fake host that supplies system properties and records the calls
 * made to it. A test sets the surface or the properties, asks the platform and compares the
 * answer, or the web pages that the host was told to open.
 */
#include <gmock/gmock.h>

#include "frw/platform/platform.h"
#include "support/framework_test.h"

namespace {

using frw::DeviceType;
using frw::platform;
using testing::ElementsAre;

class PlatformDevice : public test::FrameworkTest {
protected:
    explicit PlatformDevice(engine::Size surface = {640, 960}) : FrameworkTest(surface) {
        useGamePackage();
    }

    std::vector<std::string> pagesOpened() const {
        std::vector<std::string> pages;
        // Picks the calls by name, in recorded order; std::get throws if the first argument is not
        // a string.
        for (const test::FakeHost::Call& call : host_.callsTo("System_OpenWebPage"))
            pages.push_back(std::get<std::string>(call.arguments[0]));
        return pages;
    }
};

TEST_F(PlatformDevice, KnowsTheScreenAndTheDevice) {
    struct Case {
        engine::Size surface;
        // 1 when the shorter side is more than two thirds of the longer one: 768 / 1024 is 0.75,
        // in landscape as in portrait.
        int screenType;
        DeviceType device;
        std::string promotion;
    };
    // 640 / 960 is two thirds exactly, which is not wider than two thirds.
    for (const Case& row : {
             Case{{640, 960}, 0, DeviceType::Large, "portrait/16_9"},
             Case{{768, 1024}, 1, DeviceType::Large, "portrait/4_3"},
             Case{{320, 480}, 0, DeviceType::Medium, "portrait/16_9"},
             Case{{240, 400}, 0, DeviceType::Small, "portrait/16_9"},
             Case{{400, 600}, 0, DeviceType::Unknown, "portrait/16_9"},
             Case{{1024, 768}, 1, DeviceType::Large, "landscape/4_3"},
         }) {
        // The surface is handed over when the framework starts, so each row needs a restart and
        // has to set the game package again.
        restartFramework(row.surface);
        useGamePackage();
        // Leaves only the page that this row opens, as exactly one is expected.
        host_.calls.clear();
        EXPECT_EQ(platform::GetScreenType(), row.screenType) << row.surface.width;
        EXPECT_EQ(platform::GetDeviceType(), row.device) << row.surface.width;
        platform::System_AppsPromo();
        EXPECT_THAT(pagesOpened(), ElementsAre("https://promo.wyndmoor.example/~appspromo/" +
                                               row.promotion + "/Android"));
    }
    EXPECT_THAT(log_, testing::HasSubstr("Device Unknown"));
}

TEST_F(PlatformDevice, NamesTheDeviceByItsMakerAndModel) {
    struct Case {
        std::string manufacturer, model, name;
    };
    // The slash stays when one part is empty; only two empty parts give N/A.
    for (const Case& row :
         {Case{"Wyndmoor", "Racer 2", "Wyndmoor/Racer 2"}, Case{"", "Racer 2", "/Racer 2"},
          Case{"Wyndmoor", "", "Wyndmoor/"}, Case{"", "", "N/A"}}) {
        host_.properties = {{"ro.product.manufacturer", row.manufacturer},
                            {"ro.product.model", row.model}};
        EXPECT_EQ(platform::OS_GetDeviceName(), row.name);
    }
}

TEST_F(PlatformDevice, ThePromotionIsDueOnceTheCallsExceedTheInterval) {
    std::vector<bool> due;
    // With an interval of 2 the promotion is due at the fourth call, and from then on at every
    // third.
    for (int call = 0; call < 7; ++call) due.push_back(platform::System_isShowAppsPromo(2));
    // The first call finds no counter; then it counts 0, 1 and 2, and starts again.
    EXPECT_THAT(due, ElementsAre(false, false, false, true, false, false, true));
}

}  // namespace
