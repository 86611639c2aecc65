/*
 * Builds a small application for the window, with cars on a lap, labels, a button and a back key.
 * Launching sets the scale factor and loads the sprite sheet before it makes the scene, because
 * the layer's constructor reads the one and looks up frames from the other. Each tick of the scene
 * calls the layer's update, which places the cars from the elapsed time alone. Positions are
 * written in a design space 320 units wide, which Units turns into points.
 */
#include "host/desktop/trial_scene.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/base/log.h"
#include "engine/device.h"
#include "engine/director.h"
#include "engine/io/files.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/bitmap_label.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace desktop {
namespace {

using namespace engine;

constexpr const char* kSheet = "vexoria_game.plist";
constexpr const char* kFont = "fonts/menu.fnt";
constexpr int kCars = 5;
constexpr float kLapSeconds = 6;

/// The scene's own frame: design units across (320 of them) and points, y upwards.
struct Units {
    Size surface;
    // A surface 640 wide gives 2, so at(160, 60) on 640x960 is the point (320, 840).
    float unit() const { return surface.width / 320; }
    /// A point of the design space, 320 x 480 from the top left.
    Point at(float x, float y) const { return {x * unit(), surface.height - y * unit()}; }
};

class TrialLayer : public Layer {
public:
    explicit TrialLayer(Units units) : units_(units) {
        setKeypadEnabled(true);
        addGround();
        addTitle();
        addCars();
        addButton();
    }

    void update(float dt) override {
        clock_ += dt;
        const Point centre = units_.at(160, 230);
        const float radiusX = 110 * units_.unit(), radiusY = 70 * units_.unit();
        for (size_t i = 0; i < cars_.size(); ++i) {
            // A lap takes 6 seconds and the cars are spaced a fifth of it apart, 72 degrees. After
            // 1.5 seconds the first is at 90 degrees, the top of the ellipse.
            const float angle =
                2 * std::numbers::pi_v<float> * (clock_ / kLapSeconds + float(i) / kCars);
            cars_[i]->setPosition(centre +
                                  Point{radiusX * std::cos(angle), radiusY * std::sin(angle)});
            // Facing along the ellipse: the pictures point up, and rotations go clockwise.
            const Point heading{-radiusX * std::sin(angle), radiusY * std::cos(angle)};
            // At angle 0 the heading is straight up, atan2 gives 90 degrees and the rotation is 0;
            // at 90 degrees it points left, atan2 gives 180 and the rotation is -90.
            cars_[i]->setRotation(90 - std::atan2(heading.y, heading.x) * 180 /
                                           std::numbers::pi_v<float>);
        }
    }

    void keyBackClicked() override {
        messageBox("The back key reached the game. Close the window to leave.", "Back key");
    }

    void onExit() override {
        log(LogPriority::Info, "trial", "the trial scene has left the stage");
        Layer::onExit();
    }

private:
    Ref<BitmapLabel> label(const std::string& text, float scale, Point at) {
        auto made = make<BitmapLabel>();
        made->initWithString(text, kFont, 300 * units_.unit(), TextAlign::Centre);
        // For a width of 640 the unit is 2 and the content scale factor 1; for 320 they are 1 and
        // 2. Either way the product is 2, and halving it leaves `scale` itself.
        made->setScale(scale * units_.unit() * director().getContentScaleFactor() / 2);
        made->setPosition(at);
        addChild(*made);
        return made;
    }

    void addGround() {
        auto ground = make<Sprite>();
        // One white pixel, so that setColor alone decides the colour; the content size spreads it
        // over the surface, and the zero anchor puts its lower left corner at the origin.
        ground->initWithTexture(make<Texture>(Image{1, 1, {{255, 255, 255, 255}}}));
        ground->setAnchorPoint({});
        ground->setContentSize(units_.surface);
        ground->setColor({34, 64, 46});
        addChild(*ground, -1);
    }

    void addTitle() {
        label("VEXORIA", 4, units_.at(160, 60))->setColor({255, 206, 84});
        label("The desktop window's trial scene", 1.5f, units_.at(160, 100));
    }

    void addCars() {
        for (int i = 0; i < kCars; ++i) {
            SpriteFrame* frame = spriteFrameCache().find("Car0" + std::to_string(i + 1));
            // A frame that is not found is left out of cars_, so update never meets a null car.
            if (!frame) continue;
            auto car = make<Sprite>();
            car->initWithSpriteFrame(frame);
            car->setScale(4);
            addChild(*car);
            cars_.push_back(car);
        }
        // Puts the cars on the ellipse at once, before the first tick.
        update(0);
    }

    void addButton() {
        auto menu = make<Menu>();
        auto text = make<BitmapLabel>();
        text->initWithString("Open an alert", kFont);
        auto button = make<MenuItemLabel>();
        button->setLabel(text);
        button->setScale(3 * units_.unit() * director().getContentScaleFactor() / 2);
        // With kTrialButton at (0.5, 0.75) this is (160, 360) in design units.
        button->setPosition(units_.at(320 * kTrialButton.x, 480 * kTrialButton.y));
        button->setTarget([](MenuItem&) {
            messageBox("The window draws the game's alerts over it, until a click or a key.",
                       "An alert");
        });
        menu->addChild(*button);
        addChild(*menu);
    }

    Units units_;
    float clock_ = 0;
    std::vector<Ref<Sprite>> cars_;
};

class TrialScene : public Scene {
public:
    TrialScene() : layer_(make<TrialLayer>(Units{director().getWinSize()})) { addChild(*layer_); }

    void tick(float dt) override { layer_->update(dt); }

private:
    Ref<TrialLayer> layer_;
};

class TrialApplication : public Application {
public:
    bool applicationDidFinishLaunching() override {
        Director& director = engine::director();
        director.setAnimationInterval(1.0 / 30);
        director.setContentScaleFactor(640 / director.getWinSize().width);
        files().setResourceDirectory("iphone");
        // When the sheet cannot be added, the launch ends with false before a scene exists.
        if (!spriteFrameCache().addSheet(kSheet)) return false;
        director.runWithScene(make<TrialScene>());
        return true;
    }

    void applicationDidEnterBackground() override {
        log(LogPriority::Info, "trial", "paused in the background");
        director().pause();
    }
    void applicationWillEnterForeground() override {
        log(LogPriority::Info, "trial", "back in the foreground");
        director().resume();
    }
};

}  // namespace

std::unique_ptr<Application> makeTrialApplication() {
    return std::make_unique<TrialApplication>();
}

}  // namespace desktop
