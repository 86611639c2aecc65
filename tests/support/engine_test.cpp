/*
 * Runs an engine for tests without a device: a table-driven host takes the place of the platform,
 * files go to a temporary directory, and time moves only when a test steps it. Log lines are
 * collected in a string, and drawing goes to an offscreen surface that is made when first needed.
 * The engine is started again by resetting it and its surface, then setting paths and frame size
 * anew. Pictures are compared with a small tolerance.
 */
#include "support/engine_test.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "common/seeded_random.h"
#include "engine/device.h"
#include "engine/director.h"
#include "engine/io/files.h"

// GoogleTest finds this through the namespace of its argument, so it has to be in engine.
void engine::PrintTo(Rgba8 colour, std::ostream* stream) {
    *stream << fmt::format("rgba({}, {}, {}, {})", colour.r, colour.g, colour.b, colour.a);
}

namespace test {

using namespace engine;

std::optional<JavaValue> FakeHost::callStatic(const JavaMethod& method,
                                              std::span<const JavaValue> arguments) {
    // Recorded before the lookup, so calls to methods without an answer can be checked too. The
    // lookup goes by name alone, whatever the class or signature.
    calls.push_back({std::string(method.className), std::string(method.name),
                     std::string(method.signature),
                     std::vector(arguments.begin(), arguments.end())});
    const auto answer = answers.find(method.name);
    if (answer == answers.end()) return std::nullopt;
    return answer->second;
}

std::string FakeHost::systemProperty(std::string_view name) {
    // An unknown name gives an empty string and leaves an empty entry in the table.
    return properties[std::string(name)];
}

void FakeHost::setLanguage(const std::string& code, const std::string& locale) {
    answers[std::string(java::kLanguageCode.name)] = code;
    // Stored even when empty, so the method then answers with an empty string and does not count
    // as missing.
    answers[std::string(java::kLocale.name)] = locale;
}

std::vector<FakeHost::Call> FakeHost::callsTo(std::string_view name) const {
    std::vector<Call> found;
    for (const Call& call : calls)
        if (call.name == name) found.push_back(call);
    return found;
}

std::vector<std::string> FakeHost::alerts() const {
    std::vector<std::string> texts;
    for (const Call& call : callsTo(java::kShowAlert.name))
        texts.push_back(std::get<std::string>(call.arguments[0]) + ": " +
                        std::get<std::string>(call.arguments[1]));
    return texts;
}

EngineTest::EngineTest(Size surface) : package_(directory_.path() / "package") {
    // Installed before the engine starts, so that its first messages are caught as well.
    previousSink_ = setLogSink([this](LogPriority, std::string_view, std::string_view message) {
        log_.append(message).push_back('\n');
    });
    tools::seedRandom(1);
    restartEngine(surface);
}

EngineTest::~EngineTest() {
    // The engine goes first, while its messages still have a sink. The sink refers to this object
    // and must be replaced before it is gone.
    engine_.reset();
    setLogSink(previousSink_);
}

void EngineTest::restartEngine(Size surface) {
    // The old engine goes before the surface it drew on, and before the new one is made. The next
    // snapshot then makes a surface in the new size.
    engine_.reset();
    surface_.reset();
    engine_.emplace(host_);
    files().setPackageDirectory(package_);
    files().setWritablePath((directory_.path() / "cache").string());
    files().setStorePath((directory_.path() / "store").string());
    director().setFrameSize(surface);
}

void EngineTest::useGamePackage() {
    // Kept in the member too, so that a restart stays with this package.
    package_ = VEXORIA_PACKAGE_DIR;
    files().setPackageDirectory(package_);
}

void EngineTest::writePackageFile(const std::string& path, std::string_view bytes) {
    const std::filesystem::path file = directory_.path() / "package" / path;
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(replaceFile(file, bytes));
}

void EngineTest::writePackageImage(const std::string& path, const Image& image) {
    writePackageFile(path, image.encodePng());
}

void EngineTest::step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so the engine sees the new time during its step. Thirty default
        // steps add one second.
        host_.seconds += dt;
        engine_->step(dt);
    }
}

void EngineTest::touchDown(Point at, int id) {
    engine_->touch(TouchPhase::Began, id, at);
}

void EngineTest::touchMove(Point to, int id) {
    engine_->touch(TouchPhase::Moved, id, to);
}

void EngineTest::touchUp(Point at, int id) {
    engine_->touch(TouchPhase::Ended, id, at);
}

Image EngineTest::snapshot(const std::string& name) {
    const Size size = director().getWinSize();
    // Made before drawing, which needs its GL context, and kept until a restart.
    if (!surface_) surface_.emplace(int(size.width), int(size.height));
    engine_->draw();
    Image image = Renderer::readPixels(size);
    if (const char* folder = std::getenv("VEXORIA_SNAPSHOTS"); folder && !name.empty())
        replaceFile(fmt::format("{}/{}.png", folder, name), image.encodePng());
    return image;
}

void EngineTest::loseContext() {
    // Without a snapshot so far there is no context to lose, and only the reload runs.
    if (surface_) surface_->loseContext();
    engine_->reloadGraphics();
}

Image solidImage(int width, int height, Rgba8 colour) {
    return {width, height, std::vector(static_cast<size_t>(width) * height, colour)};
}

int differingPixels(const Image& a, const Image& b, engine::Rect area) {
    const auto channelsApart = [](Rgba8 p, Rgba8 q) {
        return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    };
    const int right = std::min({int(area.maxX()), a.width, b.width});
    const int bottom = std::min({int(area.maxY()), a.height, b.height});
    int count = 0;
    // The area is cut to what both pictures have: columns 10 to 20 of a picture 15 wide count from
    // 10 to 14. Alpha is not compared. A channel of 100 against 102 passes as the same, 103 does
    // not.
    for (int y = std::max(0, int(area.minY())); y < bottom; ++y)
        for (int x = std::max(0, int(area.minX())); x < right; ++x)
            count += channelsApart(a.at(x, y), b.at(x, y)) > 2;
    return count;
}

int differingPixels(const Image& a, const Image& b) {
    // Takes the size of the first picture. If the sizes differ, only the common part is compared,
    // so a count of 0 does not prove equal sizes.
    return differingPixels(a, b, {{0, 0}, {float(a.width), float(a.height)}});
}

}  // namespace test
