/*
 * Runs the real race scene on the engine with stub scenes around it, and offers the steps that the
 * race tests share. The constructor sets up texts, sprite sheets, popups and game data; startRace
 * then switches to the scene, goToRacing passes the briefing, and the driving helpers take a race
 * to its end. The stubs write their arrivals to one static list, which outlives a single test, so
 * the constructor empties it first. Waits are counted in frames, thirty to a second.
 */
#include "race_scene_test.h"

#include <cmath>
#include <numbers>

#include "frw/callback/manager.h"
#include "frw/file/manager.h"
#include "frw/game/popupmanager.h"
#include "frw/text/manager.h"
#include "game/data/game_data.h"
#include "game/race/car/base_car.h"
#include "game/race/controls/player.h"
#include "game/race/items/game_items_manager.h"
#include "game/race/track/track.h"
#include "game/screens/race/pre_gara.h"

namespace test {
namespace {

/// Notes its arrival, and asks for the next scene as the real transition scenes do.
class StandIn : public frw::core::scene {
public:
    StandIn(std::string_view name, const char* next) : scene(name), next_(next) {}

protected:
    void initialize() override { RaceSceneTest::arrivals().push_back({name(), getUserData()}); }
    // A null next_ ends the chain here. The user data is handed on unchanged, so a request that
    // went through SceneFakeToMenu reaches SceneMenu with the pointer it set out with.
    void transitionFinish() override {
        if (next_)
            frw::core::director::getInstance()->setNextScene(
                next_, frw::core::director::TransitionType::Fade, 1, getUserData());
    }

private:
    const char* next_;
};

// The table below holds plain function pointers, which cannot carry names of their own, so the
// names are template arguments. They have to be named arrays, as a string literal cannot be one.
template <const char* Name, const char* Next>
Ref<frw::core::scene> standIn() {
    return make<StandIn>(Name, Next);
}

constexpr char kFakeToMenu[] = "SceneFakeToMenu";
constexpr char kMenu[] = "SceneMenu";
constexpr char kFakeToGame[] = "SceneFakeToGame";
constexpr char kFakeToBonus[] = "SceneFakeToBonus";

constexpr frw::core::SceneDefinition kScenes[] = {{"SceneGame", &SceneGame::createit_},
                                                  {kFakeToMenu, &standIn<kFakeToMenu, kMenu>},
                                                  {kMenu, &standIn<kMenu, nullptr>},
                                                  {kFakeToGame, &standIn<kFakeToGame, nullptr>},
                                                  {kFakeToBonus, &standIn<kFakeToBonus, nullptr>},
                                                  {}};

}  // namespace

RaceSceneTest::RaceSceneTest(Size surface) : FrameworkTest(surface, kScenes) {
    arrivals().clear();
    useGamePackage();
    frw::file::manager::setResourceDirectory("iphone");
    frw::text::manager::getInstance()->load("common/texts.xml");
    frw::res::manager::addSpriteDataSheet("vexoria_game.plist");
    frw::res::manager::addSpriteDataSheet("vexoria_menugames.plist");
    frw::game::popupmanager::initialize();
    GameData::initialize();
}

RaceSceneTest::~RaceSceneTest() {
    // The scene lets go of the race while the game's data is still there.
    engine::director().stop();
    frw::game::popupmanager::finalize();
    GameData::finalize();
}

std::vector<Arrival>& RaceSceneTest::arrivals() {
    static std::vector<Arrival> reached;
    return reached;
}

int RaceSceneTest::firstRaceOf(RaceType type) {
    const auto& races = gameData().tracks;
    for (size_t index = 0; index < races.size(); ++index)
        if (races[index].type == type) return static_cast<int>(index);
    // Marks the test as failed without stopping it; the 0 gives the caller an index to go on with.
    ADD_FAILURE() << "no race of type " << static_cast<int>(type);
    return 0;
}

SceneGame& RaceSceneTest::startRace(int index, const std::function<void(RaceProperties&)>& change) {
    GameData& data = gameData();
    data.setRaceIndex(index);
    if (change) change(data.tracks[size_t(index)]);
    // The race scene reads the save files again, which must know the race.
    data.save();
    director().setNextScene("SceneGame", frw::core::director::TransitionType::None, 0);
    // No earlier race scene may still be running here, or the wait would end at once and return
    // the old one.
    stepUntil([this] { return raceScene() != nullptr; }, 10);
    return *raceScene();
}

SceneGame* RaceSceneTest::raceScene() {
    return dynamic_cast<SceneGame*>(director().runningScene());
}

std::string RaceSceneTest::runningSceneName() {
    auto* running = director().runningScene();
    return running ? running->name() : std::string();
}

// The condition is tried before each step and once more after the last, so one that already holds
// costs no frame, and a `most` of 3 means up to three steps and four tries.
bool RaceSceneTest::stepUntil(const std::function<bool()>& condition, int most) {
    for (int frame = 0; frame < most; ++frame) {
        if (condition()) return true;
        step();
    }
    return condition();
}

void RaceSceneTest::goToRacing(SceneGame& race) {
    using State = SceneGame::State;
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(stepUntil([&] { return race.state() == State::BriefingWaits; }));
    ASSERT_TRUE(stepUntil([&] { return race.preGara()->continueButton().isEnable(); }));
    press(race.preGara()->continueButton());
    ASSERT_TRUE(stepUntil([&] { return race.state() == State::Racing; }));
}

void RaceSceneTest::press(const frw::res::button& button) {
    const Point at = button.screenPosition();
    touchDown(at);
    // Touch and release fall in separate frames, so each press moves the race on by two.
    step();
    touchUp(at);
    step();
}

void RaceSceneTest::pressBackKey() {
    frw::callback::manager::OnAndroidBackButton()->run();
}

void RaceSceneTest::autopilot(SceneGame& race) {
    BaseCar& car = *race.playersCar();
    const std::vector<Point>& root = Track::root();
    if (root.empty()) return;
    // Aims three points ahead and wraps at the end of the loop: with 100 points and a rootIndex of
    // 98 the target is point 1.
    const Point target = root[size_t(car.rootIndex + 3) % root.size()];
    const Point way = target - car.worldPosition;
    const float wanted = std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>;
    // Takes the shorter way round: a wanted 170 and a heading of -170 differ by 340, which becomes
    // -20, a turn to the left. Within 4 degrees either way no key is held.
    const float turn = std::remainder(wanted - car.heading, 360.0f);
    Player& player = *race.player();
    player.controls = 0;
    gameData().steer = 1;
    if (turn > 4) player.controls = Player::kRight;
    if (turn < -4) player.controls = Player::kLeft;
}

void RaceSceneTest::driveToAttackResult(SceneGame& race) {
    goToRacing(race);
    ASSERT_TRUE(stepUntil(
        [&] {
            // Steering sits in the condition because it has to be renewed before every step.
            autopilot(race);
            return race.state() == SceneGame::State::AttackResult;
        },
        30 * 120));
}

void RaceSceneTest::finishInPlace(SceneGame& race, int place) {
    BaseCar& player = *race.playersCar();
    int ahead = 0;
    for (const Ref<BaseCar>& car : race.items()->cars()) {
        // Places are shown from the first crossing of the line on.
        car->lapStarted = car->timing = true;
        if (car.get() == &player) continue;
        // Places count from 0, and the player's 50 falls between the two values: for place 1 one
        // car gets 100 and the others 0, which leaves the player second.
        car->lapCounter = ahead++ < place ? 100 : 0;
    }
    player.lapCounter = 50;
    step();
    player.forceEnd();
}

}  // namespace test
