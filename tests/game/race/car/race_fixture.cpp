#include "race_fixture.h"

#include "frw/file/manager.h"
#include "frw/game/achievements.h"
#include "frw/game/popupmanager.h"
#include "frw/res/manager.h"
#include "frw/time/manager.h"

namespace test {

RaceFixture::RaceFixture(Size surface) : FrameworkTest(surface) {
    readGame();
}

RaceFixture::~RaceFixture() {
    endRace();
    GameData::finalize();
}

void RaceFixture::readGame() {
    useGamePackage();
    frw::file::manager::setResourceDirectory("iphone");
    frw::res::manager::addSpriteDataSheet("vexoria_game.plist");
    frw::text::manager::getInstance()->load("common/texts.xml");
    GameData::initialize();
    frw::game::popupmanager::initialize();
}

void RaceFixture::endRace() {
    items_.reset();
    if (race_) race_->finalize();
    race_.reset();
    frw::game::popupmanager::finalize();
}

void RaceFixture::restart(Size surface) {
    endRace();
    GameData::finalize();
    restartFramework(surface);
    readGame();
}

RaceProperties RaceFixture::raceOn(const std::string& file, std::vector<int> opponents) {
    RaceProperties record;
    record.type = RaceType::Race;
    record.file = file;
    record.laps = 3;
    record.rank = 3;
    record.ai = 1;
    record.cars = std::move(opponents);
    return record;
}

Race& RaceFixture::startRace(const RaceProperties& record) {
    race_ = Race::createFor(record.type);
    items_ = make<GameItemsManager>(race_.get());
    race_->push(items_.get());
    race_->initialize(items_.get(), nullptr, record);
    return *race_;
}

BaseCar& RaceFixture::addCar(int index, Point at, float heading, bool computer) {
    BaseCar* car = items_->addCars(index, -1);
    EXPECT_NE(car, nullptr);
    car->aiDriven = computer;
    car->playerDriven = !computer;
    car->position(at);
    car->setOrientation(heading);
    car->enable();
    return *car;
}

void RaceFixture::go() {
    race_->go();
    frame();
    items_->orderingOn = true;
}

void RaceFixture::frame(float dt) {
    frw::time::manager::_dtime = dt;
    frw::time::manager::_time += dt;
    items_->update(dt);
    race_->update(dt);
}

void RaceFixture::frames(int count, float dt) {
    for (int i = 0; i < count; ++i) frame(dt);
}

std::string int32s(std::initializer_list<int32_t> values) {
    std::string bytes;
    for (const int32_t value : values)
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(uint32_t(value) >> 8 * i));
    return bytes;
}

std::string text32(std::string_view text) {
    return int32s({static_cast<int32_t>(text.size())}) + std::string(text);
}

}  // namespace test

// A race reads and writes no save file. These stand in wherever the game's own are not linked;
// being weak, they give way to them.
[[gnu::weak]] bool GameData::load() {
    return true;
}
[[gnu::weak]] void GameData::save() {}
