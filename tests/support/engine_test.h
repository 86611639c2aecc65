#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/offscreen_surface.h"
#include "common/temporary_directory.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/image.h"

namespace engine {
void PrintTo(Rgba8 colour, std::ostream* stream);
}

namespace test {

/// A host that remembers what it is asked, and answers from tables.
class FakeHost : public engine::Host {
public:
    struct Call {
        std::string className;
        std::string name;
        std::string signature;
        std::vector<engine::JavaValue> arguments;
    };

    std::optional<engine::JavaValue> callStatic(
        const engine::JavaMethod& method, std::span<const engine::JavaValue> arguments) override;
    std::string systemProperty(std::string_view name) override;
    int64_t wallClockMilliseconds() override { return static_cast<int64_t>(seconds * 1000); }

    void setLanguage(const std::string& code, const std::string& locale = "");
    std::vector<Call> callsTo(std::string_view name) const;
    /// Each as "title: message".
    std::vector<std::string> alerts() const;

    std::vector<Call> calls;
    /// By method name. Any other method counts as missing.
    std::map<std::string, engine::JavaValue, std::less<>> answers;
    std::map<std::string, std::string, std::less<>> properties;
    double seconds = 1000;
};

/// A running engine with an empty home, a package of its own, repeatable randomness and a
/// captured log. GL is only started by the first snapshot.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30;

    explicit EngineTest(engine::Size surface = {640, 960});
    ~EngineTest() override;

    engine::Engine& engine() { return *engine_; }
    /// Replaces the engine by a new one. The home and the package stay.
    void restartEngine(engine::Size surface);
    /// Reads from the game's baked package from now on, in place of the test's own.
    void useGamePackage();

    /// Puts a file into the test's own package.
    void writePackageFile(const std::string& path, std::string_view bytes);
    void writePackageImage(const std::string& path, const engine::Image& image);

    /// Steps the engine and the wall clock.
    void step(int frames = 1, float dt = kFrame);
    /// In view coordinates.
    void touchDown(engine::Point at, int id = 0);
    void touchMove(engine::Point to, int id = 0);
    void touchUp(engine::Point at, int id = 0);

    /// Draws a frame. With VEXORIA_SNAPSHOTS naming a directory, a named one is also saved there.
    engine::Image snapshot(const std::string& name = "");
    void loseContext();

    tools::TemporaryDirectory directory_;
    FakeHost host_;
    /// One line for each entry.
    std::string log_;

private:
    engine::LogSink previousSink_;
    std::string package_;
    std::optional<tools::OffscreenSurface> surface_;
    std::optional<engine::Engine> engine_;
};

engine::Image solidImage(int width, int height, engine::Rgba8 colour);
/// How many pixels of that area, in pixels from the top left, are not the same in both pictures,
/// a step or two of rounding aside. What lies outside the pictures is not counted.
int differingPixels(const engine::Image& a, const engine::Image& b, engine::Rect area);
/// Over the whole of both.
int differingPixels(const engine::Image& a, const engine::Image& b);

}  // namespace test
