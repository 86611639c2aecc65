#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ranges>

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

/// A point of a screen and its colour there once the screen shows, in design units.
struct Mark {
    Point at;
    Rgba8 colour;
};

constexpr Rgba8 kBlue{47, 138, 230, 255}, kWhite{255, 255, 255, 255};
/// The main menu, with its play button.
constexpr std::initializer_list<Mark> kMenu{{{80, 216}, kWhite}, {{200, 220}, kBlue}};

/// A virtual display of its own, and the game in a window on it.
class DesktopWindow : public testing::Test {
protected:
    void SetUp() override {
        // Both come with the project's package list; a machine without them fails here rather
        // than passing untested.
        ASSERT_TRUE(onPath("Xvfb") && onPath("xdotool")) << "Xvfb and xdotool are needed";
        // The server writes the number of a display that is free to its output.
        server_.emplace(
            std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24",
                                     "-fbdir", directory_.path(), "-nolisten", "tcp"},
            std::vector<std::string>{}, directory_.path());
        ASSERT_TRUE(Program::eventually([&] { return server_->output().ends_with('\n'); }))
            << server_->error();
        display_ = ":" + server_->output().substr(0, server_->output().size() - 1);
    }

    /// Starts the game in its window with `home`, and gives the window `size`. The window stays
    /// where it was opened, as there is no window manager.
    void startGame(const std::filesystem::path& home, Size size = kWindow) {
        game_.emplace(
            std::vector<std::string>{VEXORIA_PROGRAM, "--size", "320x480", "--home", home},
            std::vector<std::string>{"DISPLAY=" + display_, "SDL_VIDEODRIVER=x11",
                                     // The virtual display has no session bus, and
                                     // looking for one leaks a little.
                                     "DBUS_SESSION_BUS_ADDRESS=disabled:"},
            directory_.path());
        const std::string found = xdotool("search --sync --name '^Vexoria$' | head -n 1");
        ASSERT_THAT(found, Not(testing::IsEmpty())) << game_->error();
        window_ = found.substr(0, found.find('\n'));
        resize(size);
    }

    void resize(Size size) {
        size_ = size;
        letterbox_ = desktop::Letterbox(kSurface, size);
        xdotool(fmt::format("windowsize --sync {} {} {}", window_, size.width, size.height));
        std::istringstream shell(xdotool("getwindowgeometry --shell " + window_));
        for (std::string line; std::getline(shell, line);) {
            if (line.starts_with("X=")) at_.x = std::stof(line.substr(2));
            if (line.starts_with("Y=")) at_.y = std::stof(line.substr(2));
        }
    }

    /// Whether the game has written `text` to its log.
    bool logged(const char* text) {
        return Program::eventually([&] { return game_->error().find(text) != std::string::npos; });
    }

    /// Closes the window as a player does, and checks that the game ends well.
    void closeAndEndWell() {
        closeWindow(display_, window_);
        EXPECT_EQ(game_->wait(), 0) << game_->error();
        EXPECT_THAT(game_->error(), Not(testing::ContainsRegex("(^|\n)vexoria:")));
        EXPECT_THAT(game_->error(), Not(testing::HasSubstr("NATIVE ERROR")));
    }

    /// Runs xdotool to its end, and gives its output.
    std::string xdotool(const std::string& arguments) {
        std::vector<std::string> command{"sh", "-c", "exec xdotool " + arguments};
        Program tool(command, {"DISPLAY=" + display_}, directory_.path());
        EXPECT_EQ(tool.wait(), 0) << arguments << ": " << tool.error();
        return tool.output();
    }

    /// The window's picture on the screen.
    engine::Image windowPicture() {
        const engine::Image screen = readScreen(directory_.path() / "Xvfb_screen0");
        engine::Image picture{int(size_.width), int(size_.height)};
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                picture.pixels.push_back(screen.at(int(at_.x) + x, int(at_.y) + y));
        if (const char* folder = std::getenv("VEXORIA_SNAPSHOTS"))
            engine::replaceFile(fmt::format("{}/desktop-window.png", folder), picture.encodePng());
        return picture;
    }

    /// A point of the game's surface, in design units, as a point of the window.
    Point inWindow(Point design) const {
        return letterbox_.picture().origin + design * letterbox_.scale();
    }

    Rgba8 pixel(const engine::Image& picture, Point design) const {
        const Point at = inWindow(design);
        return picture.at(int(at.x), int(at.y));
    }

    /// A click of the left button at a point of the surface, in design units.
    void click(Point design) {
        const Point at = inWindow(design);
        xdotool(fmt::format("mousemove --window {} {} {} click 1", window_, at.x, at.y));
    }

    bool shows(std::initializer_list<Mark> marks) {
        const engine::Image picture = windowPicture();
        return std::ranges::all_of(
            marks, [&](const Mark& mark) { return pixel(picture, mark.at) == mark.colour; });
    }

    /// How many times the game has logged `text` by now.
    size_t timesLogged(std::string_view text) const {
        const std::string log = game_->error();
        size_t count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++count;
        return count;
    }

    /// Clicks at a point of the surface, and waits until the game has weighed the click.
    bool clickTaken(Point design) {
        const size_t released = timesLogged(kReleased);
        click(design);
        return Program::eventually([&] { return timesLogged(kReleased) > released; }, kHang);
    }

    /// Clicks a button until the game says that it was pressed: a click may come before the
    /// panel's fade has ended and it takes touches. A click is sent again only once the game has
    /// let the last one go by, so that none is left to land on the next panel.
    bool press(Point button, std::string_view name) {
        const std::string pressed = fmt::format("{} pressed", name);
        const auto until = std::chrono::steady_clock::now() + kHang;
        while (std::chrono::steady_clock::now() < until) {
            const size_t before = timesLogged(pressed);
            if (!clickTaken(button)) return false;
            if (timesLogged(pressed) > before) return true;
        }
        return false;
    }

    /// Clicks through the maker's logo and the intro until the main menu shows. The clicks go
    /// where none of these screens has a button, so that however many come, none presses anything.
    bool skipToTheMenu() {
        constexpr Point kNoButton{300, 380};
        const auto until = std::chrono::steady_clock::now() + kHang;
        while (std::chrono::steady_clock::now() < until)
            if (!clickTaken(kNoButton) ||
                Program::eventually([&] { return shows(kMenu); }, std::chrono::seconds(1)))
                return shows(kMenu);
        return false;
    }

    /// Whether the screen comes to show `marks`.
    bool comesToShow(std::initializer_list<Mark> marks) {
        return Program::eventually([&] { return shows(marks); }, kHang);
    }

    /// What the game logs of each click once it has handed the click on.
    static constexpr std::string_view kReleased = "the mouse button is released";

    tools::TemporaryDirectory directory_;
    std::optional<Program> server_;
    std::string display_;
    Size size_ = kWindow;
    desktop::Letterbox letterbox_{kSurface, kWindow};
    std::optional<Program> game_;
    std::string window_;
    Point at_;
};

TEST_F(DesktopWindow, ShowsTheGameWithBarsAndAnswersTheKeysAndTheFocus) {
    startGame(directory_.path() / "home");
    Program& game = *game_;
    const std::string& id = window_;
    const auto pixel = [&](Point p) { return windowPicture().at(int(p.x), int(p.y)); };

    // The game's first screen, with a bar on either side, once the window has seen its new size.
    const Point corner = inWindow({5, 5});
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
    xdotool(fmt::format("windowfocus --sync {} key Escape key Left key w", id));
    click({kSurface.width / 2, kSurface.height / 2});

    // A window that goes away is a game in the background.
    xdotool("windowunmap --sync " + id);
    EXPECT_TRUE(logged("the game goes to the background"));
    // Shown again, it has the focus back, as a window manager would give it.
    xdotool(fmt::format("windowmap --sync {} windowfocus --sync {}", id, id));
    EXPECT_TRUE(logged("the game is back in the foreground"));

    closeAndEndWell();
}

/// A returning player's home: the maker's logo and the intro have been seen once, so that a click
/// skips each.
void seenTheIntro(const std::filesystem::path& home) {
    const std::string once{1, 0, 0, 0};
    for (const char* marker : {"logo.bin", "intro"})
        engine::replaceFile(home / "cache" / marker, once);
}

TEST_F(DesktopWindow, ShowsTheSurfaceAsItIsInAWindowOfItsSizeAndScaledInAnyOther) {
    const std::filesystem::path home = directory_.path() / "home";
    std::filesystem::create_directories(home / "cache");
    seenTheIntro(home);
    startGame(home, kSurface);
    ASSERT_TRUE(skipToTheMenu()) << game_->error();
    // From drawn straight into the window to scaled into it, and back.
    resize(kWindow);
    EXPECT_TRUE(Program::eventually([&] { return shows(kMenu); }));
    resize(kSurface);
    EXPECT_TRUE(Program::eventually([&] { return shows(kMenu); }));
    closeAndEndWell();
}

TEST_F(DesktopWindow, PlaysFromTheMenusToARaceAndDrivesByTheKeys) {
    const std::filesystem::path home = directory_.path() / "home";
    std::filesystem::create_directories(home / "cache");
    seenTheIntro(home);
    startGame(home);
    xdotool(fmt::format("windowfocus --sync {}", window_));
    constexpr Rgba8 kConfirm{242, 128, 31, 255}, kRed{226, 59, 59, 255}, kPanel{43, 38, 64, 255};
    // The logo and the intro give way to a click; then the main menu shows its play button.
    ASSERT_TRUE(skipToTheMenu()) << game_->error();
    // Play, then arcade among the kinds of game; the first track, chosen as the list opens, and
    // the first car, by the confirm button in the same place on either panel.
    ASSERT_TRUE(press({160, 220}, "PULSANTE GIOCA")) << game_->error();
    ASSERT_TRUE(comesToShow({{{75, 238}, {94, 26, 51, 255}}, {{200, 240}, kRed}}));
    ASSERT_TRUE(press({160, 240}, "PULSANTE MOREGAMES")) << game_->error();
    ASSERT_TRUE(comesToShow({{{160, 421}, kConfirm}, {{160, 150}, kPanel}}));
    ASSERT_TRUE(press({160, 421}, "PULSANTE track play")) << game_->error();
    ASSERT_TRUE(comesToShow({{{160, 421}, kConfirm}, {{80, 216}, {255, 225, 77, 255}}}));
    ASSERT_TRUE(press({160, 421}, "PULSANTE cars play")) << game_->error();
    // The race scene's opening panel, with its button that starts the race.
    const Point go{293, 448};
    ASSERT_TRUE(comesToShow({{go, {244, 244, 244, 255}}})) << game_->error();
    ASSERT_TRUE(press(go, "PULSANTE continue pregara")) << game_->error();

    // The steering arrows are dimmed until a finger holds them.
    constexpr Point kLeft{35, 440}, kRight{105, 440};
    constexpr Rgba8 kDim{128, 128, 128, 255};
    ASSERT_TRUE(comesToShow({{kLeft, kDim}, {kRight, kDim}}));
    // The player's car keeps to the middle of the screen, as the camera follows it.
    const engine::Rect car{{150, 228}, {20, 24}}, around{{100, 160}, {120, 160}};
    const auto look = [&](const engine::Rect& area) {
        const engine::Image picture = windowPicture();
        std::vector<Rgba8> pixels;
        for (float y = area.origin.y; y < area.origin.y + area.size.height; ++y)
            for (float x = area.origin.x; x < area.origin.x + area.size.width; ++x)
                pixels.push_back(pixel(picture, {x, y}));
        return pixels;
    };
    const auto changed = [&](const engine::Rect& area, const std::vector<Rgba8>& before) {
        const std::vector<Rgba8> now = look(area);
        return std::ranges::count_if(std::views::iota(size_t{0}, now.size()), [&](size_t i) {
                   return now[i] != before[i];
               }) > std::ssize(now) / 4;
    };
    // The race clock stands at nought through the countdown, and runs once the race does.
    const engine::Rect clock{{135, 24}, {50, 14}};
    // Its digits are the only white there: the track beneath is dimmed.
    const auto digits = [&] {
        std::vector<bool> white;
        for (const Rgba8& colour : look(clock)) white.push_back(colour == kWhite);
        return white;
    };
    const std::vector<bool> atNought = digits();
    const auto limit = kHang;
    ASSERT_TRUE(Program::eventually([&] { return digits() != atNought; }, limit));

    // With the gas held the car drives on (a new player's controls give gas of their own), and the
    // track runs beneath it.
    const auto key = [&](const char* action, const char* name) {
        xdotool(fmt::format("{} {}", action, name));
    };
    key("keydown", "Up");
    const std::vector<Rgba8> atTheStart = look(around);
    EXPECT_TRUE(Program::eventually([&] { return changed(around, atTheStart); }, limit));
    const std::vector<Rgba8> straight = look(car);
    // Each arrow key holds its arrow and turns the car away from straight on.
    key("keydown", "Left");
    EXPECT_TRUE(Program::eventually(
        [&] {
            return !shows({{kLeft, kDim}}) && changed(car, straight);
        },
        limit));
    const std::vector<Rgba8> turnedLeft = look(car);
    key("keyup", "Left");
    EXPECT_TRUE(Program::eventually([&] { return shows({{kLeft, kDim}}); }, limit));
    key("keydown", "Right");
    EXPECT_TRUE(Program::eventually(
        [&] {
            return !shows({{kRight, kDim}}) && changed(car, turnedLeft);
        },
        limit));
    key("keyup", "Right");
    EXPECT_TRUE(Program::eventually([&] { return shows({{kRight, kDim}}); }, limit));
    key("keyup", "Up");

    closeAndEndWell();
}

}  // namespace
}  // namespace test
