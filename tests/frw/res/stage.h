#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "frw/core/scene.h"
#include "frw/res/button.h"
#include "frw/res/manager.h"
#include "frw/res/owned.h"
#include "support/framework_test.h"

namespace test {

/// A button that counts its completed presses.
class PressCounter : public frw::res::button {
public:
    using button::button;
    int presses = 0;

private:
    void onPressed() override { ++presses; }
};

/// A scene that updates the layers given to it, as the game's scenes do.
class StageScene : public frw::core::scene {
public:
    explicit StageScene(std::string_view name) : scene(name) {}

    /// Pushed into the scene, updated with it and popped when the scene goes.
    template <class Layer>
    Layer& add(Ref<Layer> layer, int z = 0) {
        push(layer.get(), z);
        Layer& added = *layer;
        layers_.emplace_back(std::move(layer));
        return added;
    }
    frw::res::manager& addLayer(std::string_view name = "LAYER", int z = 0) {
        return add(make<frw::res::manager>(name), z);
    }

    void update(float dt) override {
        for (size_t i = 0; i < layers_.size(); ++i) layers_[i]->update(dt);
        if (everyFrame) everyFrame(dt);
    }

    std::function<void(float dt)> everyFrame;
    int initialized = 0;
    int finalized = 0;

protected:
    void initialize() override { ++initialized; }
    void finalize() override {
        ++finalized;
        layers_.clear();
    }

private:
    std::vector<Owned<frw::res::manager>> layers_;
};

/// A running framework with the game's sheets and font, the white image that quads are made of,
/// and a scene to show elements in.
class StageTest : public FrameworkTest {
public:
    /// The game's font, as its screens use it.
    static constexpr std::string_view kFont = "fonts/menu.fnt";

protected:
    explicit StageTest(Size surface = {640, 960}) : FrameworkTest(surface, kScenes) {
        copyGameArt();
        startStage();
    }

    static constexpr frw::core::SceneDefinition kScenes[] = {
        {"Stage", []() -> Ref<frw::core::scene> { return make<StageScene>("Stage"); }},
        {"Other", []() -> Ref<frw::core::scene> { return make<StageScene>("Other"); }},
        {}};

    StageScene& stage() { return static_cast<StageScene&>(*director().runningScene()); }

    /// On another screen, with a new engine and framework.
    void restartOn(Size surface) {
        restartFramework(surface);
        startStage();
    }

private:
    void copyGameArt() {
        namespace fs = std::filesystem;
        const fs::path package = directory_.path() / "package";
        fs::create_directories(package);
        fs::copy(fs::path(VEXORIA_PACKAGE_DIR) / "iphone", package / "iphone",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        writePackageImage("common/bianco.png", solidImage(32, 32, {255, 255, 255, 255}));
        writePackageFile("iphone/particles/sparks.plist", R"(<plist><dict>
            <key>frame</key><string>Spark</string>
            <key>maxParticles</key><integer>40</integer>
            <key>duration</key><real>0.5</real>
            <key>emissionRate</key><real>80</real>
            <key>life</key><real>1.0</real>
            <key>angle</key><real>90</real><key>angleVariance</key><real>180</real>
            <key>speed</key><real>60</real><key>speedVariance</key><real>20</real>
            <key>startSize</key><real>24</real><key>endSize</key><real>8</real>
            </dict></plist>)");
    }

    void startStage() {
        frw::file::manager::setResourceDirectory("iphone");
        frw::res::manager::addSpriteDataSheet("vexoria_game.plist");
        frw::res::manager::addSpriteDataSheet("vexoria_menugames.plist");
        director().setNextScene("Stage");
    }
};

}  // namespace test
