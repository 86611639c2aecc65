#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "../run_program.h"
#include "common/temporary_directory.h"
#include "engine/io/files.h"
#include "engine/render/image.h"
#include "host/desktop/letterbox.h"

// Last, for the macros it defines.
#include <X11/Xlib.h>

namespace test {
namespace {

using engine::Point;
using engine::Rgba8;
using engine::Size;
using testing::HasSubstr;
using testing::Not;

constexpr Size kSurface{320, 480};
constexpr Size kWindow{600, 480};  // wider than the surface, for bars on either side
constexpr Rgba8 kBar{0, 0, 0, 255};
/// The maker's logo comes first, on white.
constexpr Rgba8 kLogoScreen{255, 255, 255, 255};

bool onPath(const char* program) {
    return std::system(fmt::format("command -v {} >/dev/null", program).c_str()) == 0;
}

uint32_t bigEndian(const std::string& bytes, size_t at) {
    const auto byte = [&](size_t i) { return uint32_t(uint8_t(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

/// The virtual screen as the server keeps it, in the dump format of X: a header of big-endian
/// words, a colour map, and rows of 32-bit pixels, blue first.
engine::Image readScreen(const std::filesystem::path& file) {
    const std::string bytes = engine::readFile(file).value_or("");
    if (bytes.size() < 100) return {};
    const auto field = [&](int index) { return bigEndian(bytes, size_t(index) * 4); };
    const uint32_t headerSize = field(0), width = field(4), height = field(5);
    const uint32_t bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19);
    const size_t start = headerSize + size_t(colours) * 12;
    if (bitsPerPixel != 32 || bytes.size() < start + size_t(bytesPerLine) * height) return {};
    engine::Image image{int(width), int(height)};
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const char* pixel = &bytes[start + y * bytesPerLine + x * 4];
            image.pixels.push_back({uint8_t(pixel[2]), uint8_t(pixel[1]), uint8_t(pixel[0]), 255});
        }
    return image;
}

/// Asks the window to close, as a window manager does when the player clicks on its close box.
void closeWindow(const std::string& display, const std::string& window) {
    const std::unique_ptr<Display, int (*)(Display*)> x(XOpenDisplay(display.c_str()),
                                                        XCloseDisplay);
    ASSERT_TRUE(x);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(window);
    event.xclient.message_type = XInternAtom(x.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(x.get(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x.get(), event.xclient.window, False, NoEventMask, &event);
    XFlush(x.get());
}

/// A virtual display of its own, and the game in a window on it.
class DesktopWindow : public testing::Test {
protected:
    void SetUp() override {
        if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are needed";
        // The server writes the number of a display that is free to its output.
        server_.emplace(
            std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24",
                                     "-fbdir", directory_.path(), "-nolisten", "tcp"},
            std::vector<std::string>{}, directory_.path());
        ASSERT_TRUE(Program::eventually([&] { return server_->output().ends_with('\n'); }))
            << server_->error();
        display_ = ":" + server_->output().substr(0, server_->output().size() - 1);
    }

    /// Runs xdotool to its end, and gives its output.
    std::string xdotool(const std::string& arguments) {
        std::vector<std::string> command{"sh", "-c", "exec xdotool " + arguments};
        Program tool(command, {"DISPLAY=" + display_}, directory_.path());
        EXPECT_EQ(tool.wait(), 0) << arguments << ": " << tool.error();
        return tool.output();
    }

    /// The window's picture on the screen.
    engine::Image windowPicture(Point at, Size size) {
        const engine::Image screen = readScreen(directory_.path() / "Xvfb_screen0");
        engine::Image picture{int(size.width), int(size.height)};
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                picture.pixels.push_back(screen.at(int(at.x) + x, int(at.y) + y));
        if (const char* folder = std::getenv("VEXORIA_SNAPSHOTS"))
            engine::replaceFile(fmt::format("{}/desktop-window.png", folder), picture.encodePng());
        return picture;
    }

    tools::TemporaryDirectory directory_;
    std::optional<Program> server_;
    std::string display_;
};

TEST_F(DesktopWindow, ShowsTheGameWithBarsAndAnswersTheKeysAndTheFocus) {
    Program game({VEXORIA_PROGRAM, "--size", "320x480", "--home", directory_.path() / "home"},
                 {"DISPLAY=" + display_, "SDL_VIDEODRIVER=x11",
                  // The virtual display has no session bus, and looking for one leaks a little.
                  "DBUS_SESSION_BUS_ADDRESS=disabled:"},
                 directory_.path());
    const auto logged = [&](const char* text) {
        return Program::eventually([&] { return game.error().find(text) != game.error().npos; });
    };
    const std::string window = xdotool("search --sync --name '^Vexoria$' | head -n 1");
    ASSERT_THAT(window, Not(testing::IsEmpty())) << game.error();
    const std::string id = window.substr(0, window.find('\n'));
    xdotool(fmt::format("windowsize --sync {} {} {}", id, kWindow.width, kWindow.height));
    // Without a window manager the window stays where it was opened.
    std::istringstream shell(xdotool("getwindowgeometry --shell " + id));
    Point at;
    for (std::string line; std::getline(shell, line);) {
        if (line.starts_with("X=")) at.x = std::stof(line.substr(2));
        if (line.starts_with("Y=")) at.y = std::stof(line.substr(2));
    }
    const auto pixel = [&](Point p) { return windowPicture(at, kWindow).at(int(p.x), int(p.y)); };

    // The game's first screen, with a bar on either side, once the window has seen its new size.
    const desktop::Letterbox letterbox(kSurface, kWindow);
    const Point corner = letterbox.picture().origin + Point{5, 5};
    const std::array bars{Point{5, 5}, Point{kWindow.width - 5, kWindow.height - 5}};
    // Until the game has drawn at the new size, the old picture may still fill the window.
    const auto barsAndGame = [&] {
        return pixel(corner) == kLogoScreen &&
               std::ranges::all_of(bars, [&](Point bar) { return pixel(bar) == kBar; });
    };
    EXPECT_TRUE(Program::eventually(barsAndGame)) << game.error();
    // The game was written to its home as it started.
    EXPECT_TRUE(Program::eventually(
        [&] { return std::filesystem::exists(directory_.path() / "home/cache/logo.bin"); }));

    // Keys and a click reach the game, which goes on.
    const Point middle =
        letterbox.picture().origin + Point{kSurface.width / 2, kSurface.height / 2};
    xdotool(fmt::format("windowfocus --sync {} key Escape key Left key w", id));
    xdotool(fmt::format("mousemove --window {} {} {} click 1", id, middle.x, middle.y));

    // A window that goes away is a game in the background.
    xdotool("windowunmap --sync " + id);
    EXPECT_TRUE(logged("the game goes to the background"));
    // Shown again, it has the focus back, as a window manager would give it.
    xdotool(fmt::format("windowmap --sync {} windowfocus --sync {}", id, id));
    EXPECT_TRUE(logged("the game is back in the foreground"));

    // Closed, the game ends well.
    closeWindow(display_, id);
    EXPECT_EQ(game.wait(), 0) << game.error();
    EXPECT_THAT(game.error(), Not(testing::ContainsRegex("(^|\n)vexoria:")));
    EXPECT_THAT(game.error(), Not(testing::HasSubstr("NATIVE ERROR")));
}

}  // namespace
}  // namespace test
