#include "bench/bench_game.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "bench/samples.h"
#include "common/seeded_random.h"
#include "engine/render/renderer.h"
#include "frw/core/director.h"
#include "game/data/game_data.h"
#include "game/data/messages.h"
#include "game/race/car/base_car.h"
#include "game/race/controls/player.h"
#include "game/race/track/track.h"
#include "game/screens/race/scene_game.h"
#include "game/screens/startup/fake_scenes.h"
#include "host/desktop/language.h"
#include "host/desktop/locations.h"
#include "soundkit/speaker.h"

namespace bench {
namespace {

constexpr int kSecond = kStepsPerSecond;
/// How long the menu shows before the first race, as a player reads it.
constexpr int kMenuSeconds = 3;
constexpr int kTenCarsOpponents = 9;
/// The player aims at the node of the track's middle line this many nodes ahead of the car's, and
/// steers once that is further off the car's heading than this.
constexpr size_t kLookAhead = 3;
constexpr float kSteerDegrees = 4;

std::unique_ptr<desktop::Window> openWindow(const BenchGame::Setup& setup) {
    return setup.window ? std::make_unique<desktop::Window>(setup.surface) : nullptr;
}

std::filesystem::path package() {
    const auto found = desktop::packageBeside(desktop::executablePath());
    if (!found) throw std::runtime_error("the game's package is not beside the program");
    return *found;
}

frw::core::director& director() {
    return *frw::core::director::getInstance();
}

SceneGame* raceScene() {
    return dynamic_cast<SceneGame*>(director().runningScene());
}

/// The index of the first plain race of the arcade list that ten cars run.
int tenCarRace() {
    const std::vector<RaceProperties>& races = gameData().tracks;
    for (size_t index = 0; index < races.size(); ++index)
        if (races[index].type == RaceType::Race &&
            races[index].opponentCount() == kTenCarsOpponents)
            return int(index);
    throw std::runtime_error("the game has no race of ten cars");
}

/// Holds left or right towards the middle of the track ahead, the gas being the scheme's own.
void steer(SceneGame& race) {
    const std::vector<Point>& middle = Track::root();
    if (middle.empty()) return;
    const BaseCar& car = *race.playersCar();
    const Point way = middle[(size_t(car.rootIndex) + kLookAhead) % middle.size()] - car.position();
    const float degrees = std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>;
    const float off = std::remainder(degrees - car.heading, 360.0f);
    gameData().steer = 1;
    race.player()->controls = off > kSteerDegrees    ? Player::kRight
                              : off < -kSteerDegrees ? Player::kLeft
                                                     : 0;
}

}  // namespace

BenchGame::BenchGame(const Setup& setup)
    : window_(openWindow(setup)),
      platform_({.surface = setup.surface,
                 .language = desktop::chosenLanguage("en", {}),
                 .locations = {.package = package(), .home = home_.path()},
                 .services = {.player = "bench", .openPage = [](const std::string&) {}}}) {
    tools::seedRandom(setup.seed);
    // Nothing is heard, and the mixer runs only when asked.
    if (!platform_.runGame(soundkit::Output::ByHand))
        throw std::runtime_error("the game could not start");
}

BenchGame::~BenchGame() = default;

double BenchGame::step() {
    SceneGame* race = raceScene();
    if (race && race->state() == SceneGame::State::Racing) steer(*race);
    return timed([this] { platform_.step(); });
}

void BenchGame::show() {
    if (!window_) throw std::logic_error("a game without a window shows nothing");
    window_->present(nullptr);
    glFinish();
}

int BenchGame::drawCalls() const {
    return engine::renderer().drawCalls();
}

engine::Size BenchGame::windowSize() const {
    return window_ ? window_->size() : engine::Size{};
}

void BenchGame::stepUntil(const std::function<bool()>& condition, int most, const char* what) {
    for (int frame = 0; frame < most; ++frame) {
        if (condition()) return;
        step();
    }
    if (!condition()) throw std::runtime_error(std::string("the game never reached ") + what);
}

BenchGame::Built BenchGame::built() {
    // The race is built in one frame, some frames after the director has made its scene.
    for (int frame = 0; frame < 10 * kSecond; ++frame) {
        const double milliseconds = step();
        SceneGame* race = raceScene();
        if (race && !race->abandoned()) return {*race, milliseconds};
    }
    throw std::runtime_error("the race scene was never built");
}

BenchGame::Built BenchGame::startRace() {
    stepUntil([] { return director().runningSceneName() == scene_names::kMenu; }, 120 * kSecond,
              "the menu");
    // A player looks at the menu before the race, and so the driver has its sheet, which the
    // achievement banner shares, before any race: a bench that never drew it would load it then.
    if (window_)
        for (int frame = 0; frame < kMenuSeconds * kSecond; ++frame) {
            step();
            show();
        }
    GameData& data = gameData();
    data.setRaceIndex(tenCarRace());
    // As the menu starts a race: the race scene reads the save files again.
    data.save();
    director().setNextScene(scene_names::kFakeToGame);
    return built();
}

BenchGame::Built BenchGame::restartRace() {
    send(GameMessage::Restart);
    stepUntil([] { return raceScene() == nullptr; }, 10 * kSecond, "the end of the race");
    return built();
}

void BenchGame::goRacing(SceneGame& race, int showEvery) {
    stepUntil([&] { return race.state() == SceneGame::State::BriefingWaits; }, 10 * kSecond,
              "the briefing");
    send(GameMessage::Continue);
    int frame = 0;
    stepUntil(
        [&] {
            if (showEvery > 0 && ++frame % showEvery == 0) show();
            return race.state() == SceneGame::State::Racing;
        },
        30 * kSecond, "the green light");
}

}  // namespace bench
