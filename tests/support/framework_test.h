#pragma once

#include <optional>

#include "engine/director.h"
#include "frw/core/director.h"
#include "frw/dsp/screen.h"
#include "frw/file/manager.h"
#include "frw/message/manager.h"
#include "frw/res/scroll.h"
#include "frw/text/manager.h"
#include "support/engine_test.h"

namespace test {

/// The game's metrics: 320 design units and 640 texels across, whatever the surface.
class TestScreen : public frw::dsp::screen {
public:
    TestScreen() {
        disableGfxBlackBand();
        engine::director().setContentScaleFactor(contentScale());
    }

    Point getRatioPosition() const override { return Point{1, 1} * (float(width()) / 320); }
    Point getRatioContent() const override { return getRatioPosition(); }

private:
    float contentScale() const { return 640 / float(width()); }
};

/// A director that delivers the messages every frame, as the game's does.
class TestDirector : public frw::core::director {
public:
    explicit TestDirector(const frw::core::SceneDefinition* table) : director("test", table) {}

    void onUpdate(float dt) override {
        frw::message::manager::getInstance()->onUpdate(dt);
        if (everyFrame) everyFrame(dt);
    }

    /// Further work for each frame.
    std::function<void(float dt)> everyFrame;
};

/// A running engine with the file manager, a screen and a director. No scene runs yet.
class FrameworkTest : public EngineTest {
protected:
    /// The scene table must outlive the test.
    explicit FrameworkTest(Size surface = {640, 960},
                           const frw::core::SceneDefinition* table = kNoScenes)
        : EngineTest(surface), table_(table) {
        startFramework();
    }
    ~FrameworkTest() override { stopFramework(); }

    TestDirector& director() { return *director_; }

    /// Replaces the engine and the framework by new ones. The home and the package stay.
    void restartFramework(Size surface = {640, 960}) {
        stopFramework();
        restartEngine(surface);
        startFramework();
    }

    /// From design units to the view coordinates that touches are given in.
    Point toView(Point design) const { return design * screen_->getRatioPosition().x; }
    /// Where a point of a scrolled world, in design units, is drawn now: in pixels from the top
    /// left of the surface, as a snapshot has them.
    Point onScreen(Point world) const {
        return world * screen_->getRatioPosition().x + *frw::res::scroll::point();
    }
    /// Touches a point in design units for one frame.
    void tap(Point design) {
        touchDown(toView(design));
        step();
        touchUp(toView(design));
    }

private:
    static constexpr frw::core::SceneDefinition kNoScenes[] = {{}};

    void startFramework() {
        director_ = make<TestDirector>(table_);
        frw::core::director::create(director_);
        frw::file::manager::initialize();
        screen_.emplace();
    }

    void stopFramework() {
        engine::director().stop();
        frw::core::director::destroy();
        director_.reset();
        screen_.reset();
        frw::text::manager::destroy();
        frw::file::manager::finalize();
    }

    const frw::core::SceneDefinition* table_;
    Ref<TestDirector> director_;
    std::optional<TestScreen> screen_;
};

}  // namespace test
