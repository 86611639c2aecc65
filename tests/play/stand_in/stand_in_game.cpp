/*
 * A small game that runs on the real engine and framework, so that the driver can be tested
 * without the full menus. It has two scenes: one with buttons, which is the first shown, and one
 * with a real race, reached by a button and left by the back key. What the player does is written
 * to the one Record that record() returns, where the tests read it. Application sets up the
 * framework, its data and the scenes at launch, and takes them down again in its destructor.
 */
#include "stand_in/stand_in_game.h"

#include <fmt/core.h>

#include <functional>
#include <optional>

#include "engine/device.h"
#include "engine/director.h"
#include "frw/callback/listener.h"
#include "frw/callback/manager.h"
#include "frw/callback/subscription.h"
#include "frw/core/director.h"
#include "frw/core/error.h"
#include "frw/core/scene.h"
#include "frw/dsp/screen.h"
#include "frw/file/manager.h"
#include "frw/ipt/managerext.h"
#include "frw/message/manager.h"
#include "frw/res/button.h"
#include "frw/res/manager.h"
#include "frw/text/manager.h"
#include "game/data/game_data.h"
#include "game/race/car/base_car.h"
#include "game/race/controls/player.h"
#include "game/race/items/game_items_manager.h"
#include "game/race/modes/race.h"

namespace stand_in {
namespace {

using Channel = frw::callback::manager;
using Transition = frw::core::director::TransitionType;

class Screen : public frw::dsp::screen {
public:
    Screen() {
        disableGfxBlackBand();
        // The scale makes any width 640 pixels of content: 2 on a surface 320 wide, 1 on one of
        // 640.
        engine::director().setContentScaleFactor(640 / float(width()));
    }
    // The ratio is measured against a width of 320 and is the same both ways, so 640 gives 2 for x
    // and y.
    Point getRatioPosition() const override { return Point{1, 1} * (float(width()) / 320); }
    Point getRatioContent() const override { return getRatioPosition(); }
};

class Director : public frw::core::director {
public:
    using director::director;
    void onUpdate(float dt) override { frw::message::manager::getInstance()->onUpdate(dt); }
};

// Carries what a press does as a function, so that the scene can describe its buttons in one place
// without a class for each.
class Button : public frw::res::button {
public:
    Button(const char* frame, std::function<void()> action)
        : button(frame), action_(std::move(action)) {}

protected:
    void onPressed() override { action_(); }

private:
    std::function<void()> action_;
};

/// Hears what a player does besides pressing buttons.
class Senses : public frw::res::manager, public frw::callback::listener {
public:
    // Back keys and tilts arrive only after they are switched on here, while touches come through
    // the channels. The subscription is a member, so it lasts as long as the object it calls.
    Senses() : manager("Senses") {
        setKeypadEnabled(true);
        setAccelerometerEnabled(true);
        touches_ = {*this, {Channel::TouchBegan(), Channel::TouchMove(), Channel::TouchEnd()}};
    }
    void keyBackClicked() override { ++record().backKeys; }
    void didAccelerate(const engine::Acceleration& acceleration) override {
        record().tilts.push_back(acceleration.x);
    }
    void onCallback(Channel* channel) override {
        const char* phase = channel == Channel::TouchBegan()  ? "began"
                            : channel == Channel::TouchMove() ? "moved"
                                                              : "ended";
        // The first integer of the channel is the finger's number. The tests compare this text,
        // and one reads it back with sscanf, so its form must not change on its own.
        record().touches.push_back(fmt::format("{} {} at {},{}", phase, channel->ints[0],
                                               channel->point().x, channel->point().y));
    }

private:
    frw::callback::Subscription touches_;
};

class ButtonsScene : public frw::core::scene {
public:
    ButtonsScene() : scene("SceneButtons") {}
    static Ref<frw::core::scene> createit_() { return make<ButtonsScene>(); }

protected:
    void initialize() override {
        // Made before the buttons, since add() pushes each of them onto this layer.
        layer_ = make<Senses>();
        add(kCounted, kCountedAt, [] { record().presses.push_back(kCounted); });
        add(kAlerting, kAlertingAt, [] {
            engine::messageBox("A stand-in alert", "Stand-in");
            frw::logError("void standIn()", "a stand-in error");
        });
        // Hidden and disabled buttons still get an action that records, so a press that wrongly
        // gets through can be seen.
        add(kHidden, {160, 120}, [] { record().presses.push_back(kHidden); })->visible(false);
        add(kDisabled, {260, 400}, [] { record().presses.push_back(kDisabled); })->disable();
        add(kToRace, {160, 330}, [] {
            frw::core::director::getInstance()->setNextScene("SceneRace", Transition::None);
        });
        push(layer_.get());
    }
    void update(float dt) override { layer_->update(dt); }
    void finalize() override { pop(layer_.get()); }

private:
    // The pointer returned is not owned by the caller: buttons_ keeps the button alive until the
    // scene goes, and the caller uses it just to hide or disable the button.
    Button* add(const char* frame, Point at, std::function<void()> action) {
        auto button = make<Button>(frame, std::move(action));
        button->scale(4);
        button->position(at);
        button->push(layer_.get());
        buttons_.push_back(button);
        return button.get();
    }

    Ref<Senses> layer_;
    std::vector<Ref<Button>> buttons_;
};

/// A race as the race scene sets one up, without its panels and popups.
class RaceScene : public frw::core::scene {
public:
    RaceScene() : scene("SceneRace") {}
    static Ref<frw::core::scene> createit_() { return make<RaceScene>(); }

protected:
    // The order follows what each part needs: the items need the UI layer, the race needs the
    // items, the player's car needs the race set up, and the player needs the car. The race starts
    // only when all of them are in place.
    void initialize() override {
        // These switches are static and so outlast the scene: after a race long presses and swipes
        // stay off until something enables them again.
        frw::ipt::managerext::_enableGestureLong = false;
        frw::ipt::managerext::_enableGestureSwipe = false;
        // The scheme that a test has chosen is taken over here, before the player is made; a
        // change during the race does not come through this line.
        gameData().controlScheme = scheme;
        sprites_ = make<frw::res::manager>("Sprite items manager");
        ui_ = make<frw::res::manager>("UI items manager");
        race_ = Race::createFor(RaceType::Race);
        items_ = make<GameItemsManager>(ui_.get());
        race_->initialize(items_.get(), nullptr, gameData().currentRace());
        sprites_->push(items_.get());
        BaseCar* car = race_->addPlayersCar(gameData().currentCar);
        player_ = make<Player>(this, items_.get(), car);
        race_->player = player_.get();
        push(player_.get(), 0);
        push(race_.get(), 1);
        push(sprites_.get(), 10);
        push(ui_.get(), 11);
        race_->go();
        items_->orderingOn = true;
        // Goes on listening for the back key during the race, and records touches and tilts here
        // too.
        back_ = make<Senses>();
        push(back_.get(), 1000);
    }
    void update(float dt) override {
        // The car is steered before the race moves on, so what is pressed takes effect in the same
        // frame.
        player_->driveCar();
        sprites_->update(dt);
        ui_->update(dt);
        race_->update(dt);
        if (record().backKeys > 0) {
            // The key press is used up here, so a test cannot read it from the record after
            // leaving a race by it.
            record().backKeys = 0;
            frw::core::director::getInstance()->setNextScene("SceneButtons", Transition::None);
        }
    }
    void finalize() override {
        // The cast gives the list one type, as the player is held by a more derived pointer than
        // the others. The items are not in the list because they were pushed onto the sprites and
        // not onto the scene.
        for (frw::res::manager* layer : {static_cast<frw::res::manager*>(player_.get()),
                                         back_.get(), sprites_.get(), ui_.get()})
            pop(layer);
        race_->finalize();
        pop(race_.get());
    }

private:
    Ref<frw::res::manager> sprites_, ui_, back_;
    Ref<Race> race_;
    Ref<GameItemsManager> items_;
    Ref<Player> player_;
};

// The names must match those given to setNextScene(), and the empty entry marks the end of the
// table.
constexpr frw::core::SceneDefinition kScenes[] = {
    {"SceneButtons", ButtonsScene::createit_},
    {"SceneRace", RaceScene::createit_},
    {},
};

class Application : public engine::Application {
public:
    // Stops the directors before the game data and the screen go, so that no scene is stepped
    // without them. The file manager goes last.
    ~Application() override {
        engine::director().stop();
        frw::core::director::destroy();
        director_.reset();
        GameData::finalize();
        screen_.reset();
        frw::text::manager::destroy();
        frw::file::manager::finalize();
    }

    // The resource directory is set before the sprite sheet is named, as the sheet is given
    // without a path. The first scene is asked for at the end, when the game data exists.
    bool applicationDidFinishLaunching() override {
        director_ = make<Director>("stand-in", kScenes);
        frw::core::director::create(director_);
        frw::file::manager::initialize();
        screen_.emplace();
        frw::file::manager::setResourceDirectory("iphone");
        frw::res::manager::addSpriteDataSheet("vexoria_game.plist");
        GameData::initialize();
        director_->setNextScene("SceneButtons", Transition::None);
        return true;
    }
    void applicationDidEnterBackground() override { ++record().backgrounds; }
    void applicationWillEnterForeground() override { ++record().foregrounds; }

private:
    Ref<Director> director_;
    // Optional because making a Screen already sets the engine director's scale, which has to wait
    // for launching.
    std::optional<Screen> screen_;
};

}  // namespace

// Made at the first call and shared by the scenes, the application and the tests.
Record& record() {
    static Record heard;
    return heard;
}

std::unique_ptr<engine::Application> makeApplication() {
    // Empties the record for a new game, so that one test does not see the presses of another. The
    // control scheme is not part of what is reset here.
    record() = {};
    return std::make_unique<Application>();
}

}  // namespace stand_in
