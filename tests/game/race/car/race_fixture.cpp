/*
 * Builds and takes down the surroundings of a race, moves its clock by hand and composes small
 * track files byte by byte. A test calls startRace() first, since the other steps use the race and
 * the items manager it creates, then adds cars, calls go() and runs frame() as often as it needs.
 * Only tests that look at pictures need show(). A track written with writeTrack() has to be there
 * before the race that names it starts.
 */
#include "race_fixture.h"

#include <zlib.h>

#include <filesystem>
#include <fstream>

#include "frw/file/manager.h"
#include "frw/game/achievements.h"
#include "frw/game/popupmanager.h"
#include "frw/res/manager.h"
#include "frw/res/scroll.h"
#include "frw/time/manager.h"

namespace test {

namespace {

// show() asks for the scene by this name, so the two have to agree.
constexpr frw::core::SceneDefinition kStage[] = {
    {"Stage", [] { return make<frw::core::scene>("Stage"); }}, {}};

}  // namespace

RaceFixture::RaceFixture(Size surface) : FrameworkTest(surface, kStage) {
    readGame();
}

RaceFixture::~RaceFixture() {
    // The race goes before the game data it was set up from. endRace() also finalizes the popup
    // manager that readGame() initialized.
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

// Works as well when no race was started or shown, as the pointers are checked first. The scroll
// is reset so that the next race does not begin with this one's camera.
void RaceFixture::endRace() {
    if (spriteLayer_) spriteLayer_->pop(items_.get());
    spriteLayer_.reset();
    items_.reset();
    if (race_) race_->finalize();
    race_.reset();
    frw::game::popupmanager::finalize();
    frw::res::scroll::reset();
    frw::res::scroll::update();
}

// Leaves no race behind: race() and items() have nothing to refer to until the test starts a new
// one.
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

Race& RaceFixture::startSmallRace() {
    writeTrack("small.vxpath", smallTrack().joined());
    return startRace(raceOn("small.vxpath"));
}

// The items manager is made from the race, and the race is then initialized with the items
// manager, so the order is fixed.
Race& RaceFixture::startRace(const RaceProperties& record) {
    race_ = Race::createFor(record.type);
    items_ = make<GameItemsManager>(race_.get());
    race_->initialize(items_.get(), nullptr, record);
    return *race_;
}

// The two driver flags are set as opposites, so the car has one kind of driver. enable() lets it
// go without a call of go().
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

void RaceFixture::show(Point centre) {
    if (!director().runningScene()) director().setNextScene("Stage");
    frw::core::scene& stage = *director().runningScene();
    // The first call puts the race and then the sprites into the scene, so that the cars come
    // after the road in drawing order. Later calls only move the camera.
    if (!spriteLayer_) {
        spriteLayer_ = make<frw::res::manager>("sprites");
        spriteLayer_->push(items_.get());
        stage.push(race_.get());
        stage.push(spriteLayer_.get());
    }
    // On a surface 640 wide this is 2, so a centre of (200, 200) gives the offset (320, 480) -
    // (400, 400) = (-80, 80).
    const float pixelsPerUnit = screenPixels().width / 320;
    const Point offset = Point{160, 240} * pixelsPerUnit - centre * pixelsPerUnit;
    frw::res::scroll::set(offset.x, offset.y);
    frw::res::scroll::update();
}

void RaceFixture::go() {
    race_->go();
    frame();
    items_->orderingOn = true;
}

// Sets the framework's clock before the updates, so that they see the time of this frame. The
// items go first, and the race then finds the cars where this frame has put them.
void RaceFixture::frame(float dt) {
    frw::time::manager::_dtime = dt;
    frw::time::manager::_time += dt;
    items_->update(dt);
    race_->update(dt);
}

void RaceFixture::frames(int count, float dt) {
    for (int i = 0; i < count; ++i) frame(dt);
}

std::string packedMask(uint8_t fill) {
    const std::string cells(TrackMask::kSide * TrackMask::kSide, static_cast<char>(fill));
    uLongf size = compressBound(cells.size());
    std::string packed(size, '\0');
    // size goes in as the room available and comes back as the bytes used. Without the resize
    // below, zeros would trail the packed data.
    compress(reinterpret_cast<Bytef*>(packed.data()), &size,
             reinterpret_cast<const Bytef*>(cells.data()), cells.size());
    packed.resize(size);
    return packed;
}

std::string pathRecord(std::string_view key, std::initializer_list<Point> points, int value) {
    std::string bytes = text32("name") + text32(key) + int32s({int32_t(points.size())});
    // Three integers a point, with the coordinates cut to whole numbers.
    for (const Point p : points) bytes += int32s({int32_t(p.x), int32_t(p.y), value});
    return bytes;
}

std::string eventRecord(std::string_view key, int x, int y, int w, int h) {
    std::string field(key);
    // The key fills a fixed 64 bytes, padded with zeros or cut, and has no length before it,
    // unlike a path's key.
    field.resize(64, '\0');
    return text32("event") + field + int32s({x, y, w, h});
}

std::string records(std::initializer_list<std::string> each) {
    std::string bytes = int32s({int32_t(each.size())});
    for (const std::string& record : each) bytes += record;
    return bytes;
}

TrackBytes smallTrack() {
    TrackBytes file;
    const engine::Image picture = test::solidImage(8, 8, {90, 90, 90, 255});
    file.picture = text32(picture.encodePng());
    file.mask = text32(packedMask(128));
    file.grid = int32s({200, 200});
    const auto lap = {Point{200, 200}, Point{200, 100}, Point{300, 100},
                      Point{300, 300}, Point{100, 300}, Point{100, 200}};
    // path01 comes twice with different points, and path02 carries 9 where the others carry 7, so
    // a reader's choice of record can be told from the result.
    file.paths =
        records({pathRecord("root", lap), pathRecord("path01", lap), pathRecord("path02", lap, 9),
                 pathRecord("path04", lap), pathRecord("path01", {Point{5, 5}, Point{6, 6}})});
    // What follows the first NUL of a key is not part of it.
    const std::string segment("segment\0junk", 12);
    // This count is written by hand and has to match the four records joined to it.
    file.events = int32s({4}) + eventRecord(segment, 150, 150, 10, 20) +
                  eventRecord("segment_03", 0, 0, 1, 1) + eventRecord("bonus01", 195, 95, 10, 10) +
                  eventRecord("dosso01", 280, 80, 40, 40);
    return file;
}

void writeTrack(const std::string& name, std::string_view bytes) {
    const std::filesystem::path file =
        std::filesystem::path(frw::file::manager::getWriteablePath()) / "common" / name;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of the statement, so the bytes are on file
    // before a race looks for them.
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// Gives the same bytes on any machine: 400 is 0x190 and becomes 90 01 00 00.
std::string int32s(std::initializer_list<int32_t> values) {
    std::string bytes;
    for (const int32_t value : values)
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(uint32_t(value) >> 8 * i));
    return bytes;
}

// The length counts bytes, without a terminator: "name" takes 4 + 4 = 8 bytes.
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
