/*
 * Loads track files, both packaged ones and ones written from bytes on the spot, and checks the
 * lines, events, grid places and root line read from them. The fixture's load builds a Track
 * alone, while the tests of damaged and bare files go through startRace to see what becomes of the
 * cars and alerts. Later tests cover a download that replaces the lines, and the lifetimes of
 * events and the items placed on them.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include <filesystem>

#include "frw/callback/manager.h"
#include "frw/file/manager.h"
#include "game/race/car/race_fixture.h"
#include "game/race/items/pickups.h"

namespace {

using namespace test;

class TrackTest : public test::RaceFixture {
protected:
    TrackTest() : layer_(make<frw::res::manager>("layer")) {}

    // The Track gets the address of record_, so the record is a member that outlives it. A second
    // load overwrites the record under a track still held from the first.
    std::unique_ptr<Track> load(const std::string& name, bool inverse = false) {
        record_ = raceOn(name);
        record_.inverse = inverse;
        return std::make_unique<Track>(layer_.get(), &record_, name.c_str());
    }

    Ref<frw::res::manager> layer_;
    RaceProperties record_;
};

TEST_F(TrackTest, EveryTrackOfThePackageLoadsWithItsLinesAndEvents) {
    for (int circuit = 1; circuit <= 9; ++circuit) {
        // Nine circuits in two directions make 18 files: circuit 1 gives track01.vxpath and, with
        // the suffix i, track01i.vxpath, which is loaded as inverse.
        for (const char* direction : {"", "i"}) {
            const std::string name = fmt::format("track{:02}{}.vxpath", circuit, direction);
            SCOPED_TRACE(name);
            const auto track = load(name, *direction != 0);
            ASSERT_FALSE(track->loadFailed());
            EXPECT_EQ(track->pictureSize(), (Size{400, 400}));

            // Works back from the first car's place to the grid point: the place is 40 to the
            // right and 90 below it, or 90 above it on an inverse track.
            const Point grid = track->rank(0) - Point{40, *direction ? -90.0f : 90.0f};
            ASSERT_EQ(Track::root().size(), 120u);
            EXPECT_EQ(Track::root().front(), grid);
            EXPECT_TRUE(TrackMask::isRoad(track->mask()->at(grid).value()));
            EXPECT_TRUE(TrackMask::isRoad(track->mask()->at(Track::root()[60]).value()));

            EXPECT_EQ(track->numberedPaths("path").size(), 5u);
            EXPECT_EQ(track->numberedPaths("baloon").size(), 2u);
            EXPECT_GE(track->numberedPaths("conedecoration").size(), 1u);
            for (const char* line : {"recovery", "cone", "galline"})
                EXPECT_GT(track->path(line)->points.size(), 10u) << line;

            std::vector<Event*> found;
            track->findEventsByKey("segment", found);
            EXPECT_EQ(found.size(), 5u);
            // The same vector serves three searches. The counts 5, 9 and then 8 hold only if a
            // search empties it first instead of appending.
            track->findEventsByKey("bonus", found);
            EXPECT_EQ(found.size(), 9u);
            track->findEventsByKey("malus", found);
            EXPECT_EQ(found.size(), 8u);
        }
    }
    EXPECT_TRUE(host_.alerts().empty());
}

TEST_F(TrackTest, ReadsLinesEventsAndGridAsStored) {
    writeTrack("small.vxpath", smallTrack().joined());
    const auto track = load("small.vxpath");
    ASSERT_FALSE(track->loadFailed());

    // The first of two lines under one key wins, and the racing lines end at the first gap.
    EXPECT_EQ(track->path("path01")->points.size(), 6u);
    EXPECT_EQ(track->path("path02")->value, 9);
    EXPECT_EQ(track->path("root")->points[1], (Point{400, 200}));
    EXPECT_EQ(track->numberedPaths("path").size(), 2u);
    // One draw could miss path04 by luck. If it were a third equally likely line, twenty draws
    // would miss it with odds of (2/3)^20, about 0.0003.
    for (int draw = 0; draw < 20; ++draw) EXPECT_NE(track->randompath(), track->path("path04"));
    EXPECT_EQ(track->nearpath({410, 410}), track->path("path01"));

    // Both ends of the root table's line are the grid point.
    EXPECT_EQ(Track::root().front(), (Point{400, 400}));
    EXPECT_LT(distance(Track::root().back(), {400, 400}), 10);
    // Rank 12 gets no place of its own but that of rank 0, which is the grid point 400, 400 moved
    // by 40, 90.
    EXPECT_EQ(track->rank(12), track->rank(0));
    EXPECT_EQ(track->rank(0), (Point{440, 490}));

    std::vector<Event*> found;
    track->findEventsByKey("segment", found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->key, "segment");
    EXPECT_EQ(found[0]->rect, (Rect{{300, 300}, {20, 40}}));
    track->findEventsByKey("malus", found);
    EXPECT_TRUE(found.empty());
    track->findEvents({400, 200}, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->key, "bonus01");
    EXPECT_TRUE(host_.alerts().empty());
}

TEST_F(TrackTest, APictureThatCannotBeStoredIsShownAllTheSame) {
    writeTrack("small.vxpath", smallTrack().joined());
    const Size small = load("small.vxpath")->pictureSize();
    // If both pictures had the same size, the last check could not tell the new picture from the
    // small one.
    ASSERT_NE(small, (Size{400, 400}));
    // The picture passes through a file of the writable directory, which now cannot be replaced.
    std::filesystem::create_directories(frw::file::manager::getWriteablePath() + "/track.new");
    EXPECT_EQ(load("track01.vxpath")->pictureSize(), (Size{400, 400}));
}

TEST_F(TrackTest, AnInverseGridPointsUp) {
    writeTrack("small.vxpath", smallTrack().joined());
    EXPECT_EQ(load("small.vxpath", true)->rank(3), (Point{400 - 48, 400 - 216}));
}

TEST_F(TrackTest, AMissingDamagedOrRootlessFileFailsToLoadAndBuildsNoCar) {
    const TrackBytes good = smallTrack();
    const std::string whole = good.joined();
    struct Case {
        const char* what;
        std::string bytes;
        /// A file that reads, but without a root line, is worth a box of its own.
        bool rootless = false;
    };
    // A file holds the picture, an int32, the mask, the grid, the paths and the events in that
    // order, so a case can keep the good sections up to the damage. substr(4) drops the first four
    // bytes for another value to take their place. The huge counts have few bytes or none behind
    // them.
    std::vector<Case> cases{
        {"empty", ""},
        {"huge picture", int32s({INT32_MAX}) + whole.substr(4)},
        {"negative picture", int32s({-5}) + whole.substr(4)},
        {"huge path count",
         good.picture + int32s({0}) + good.mask + good.grid + int32s({0x7fffffff})},
        {"huge point count", good.picture + int32s({0}) + good.mask + good.grid + int32s({1}) +
                                 text32("n") + text32("root") + int32s({0x20000000, 1, 1, 1})},
        {"huge event count",
         good.picture + int32s({0}) + good.mask + good.grid + good.paths + int32s({0x10000000})},
        {"long key", good.picture + int32s({0}) + good.mask + good.grid + int32s({1}) +
                         text32("n") + text32(std::string(300, 'k')) + int32s({0}) + int32s({0})},
        {"no paths", good.picture + int32s({0}) + good.mask + good.grid + int32s({0}) + good.events,
         true},
        {"no root",
         good.picture + int32s({0}) + good.mask + good.grid +
             records({pathRecord("path01", {Point{1, 1}, Point{2, 2}, Point{3, 3}})}) + good.events,
         true},
        {"root of two points",
         good.picture + int32s({0}) + good.mask + good.grid +
             records({pathRecord("root", {Point{1, 1}, Point{9, 9}})}) + good.events,
         true},
    };
    // Cut short within every section, and between each two.
    for (size_t end = 0, section = 0;
         const std::string* part :
         {&good.picture, &good.mask, &good.grid, &good.paths, &good.events}) {
        // The search starts where the section before ended, which steps over bytes between two
        // sections and cannot match an earlier one.
        const size_t start = whole.find(*part, end);
        end = start + part->size();
        cases.push_back({"cut in a section", whole.substr(0, start + part->size() / 2)});
        // The fifth section gets no cut after it, because that would be the whole, good file. The
        // loop adds five cuts inside and four between, nine cases on top of the ten listed.
        if (section++ < 4) cases.push_back({"cut after a section", whole.substr(0, end)});
    }

    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.what);
        // Alerts and log lines pile up across races, so both are emptied to judge this case alone.
        host_.calls.clear();
        log_.clear();
        writeTrack("damaged.vxpath", damaged.bytes);
        // Cars are asked for here, so the empty car list below shows that they were refused, not
        // that none were wanted.
        const Race& race = startRace(raceOn("damaged.vxpath", {1, 2, 3}));
        EXPECT_FALSE(race.hasTrack());
        EXPECT_TRUE(track().loadFailed());
        EXPECT_TRUE(items().cars().empty());
        EXPECT_EQ(items().addCars(0, 0), nullptr);
        EXPECT_EQ(host_.alerts().size(), damaged.rootless ? 1u : 0u)
            << testing::PrintToString(host_.alerts());
        EXPECT_THAT(log_, testing::HasSubstr("file non trovato"));
    }

    host_.calls.clear();
    log_.clear();
    EXPECT_FALSE(startRace(raceOn("nowhere.vxpath", {1, 2})).hasTrack());
    EXPECT_TRUE(items().cars().empty());
    EXPECT_EQ(host_.alerts(), std::vector<std::string>{});
    EXPECT_THAT(log_, testing::HasSubstr("file non trovato"));
}

TEST_F(TrackTest, ALapWithoutSegmentsOrOtherLinesStillRaces) {
    TrackBytes file = smallTrack();
    // The decoration lines stay in the file, but none is keyed as a racing or recovery line, which
    // forces the fallback to the root line.
    file.paths = records({pathRecord("root", {Point{200, 200}, Point{200, 100}, Point{300, 100},
                                              Point{300, 300}, Point{200, 200}}),
                          pathRecord("conedecoration01", {Point{1, 1}, Point{2, 2}}),
                          pathRecord("baloon01", {Point{1, 1}})});
    file.events = int32s({0});
    writeTrack("bare.vxpath", file.joined());
    Race& race = startRace(raceOn("bare.vxpath", {1, 2}));
    ASSERT_TRUE(race.hasTrack());
    EXPECT_EQ(host_.alerts(), std::vector<std::string>{"WARNING: Missing segments!"});

    // Without racing or recovery lines the computer drives the root line.
    EXPECT_EQ(track().randompath(), nullptr);
    EXPECT_EQ(&track().recoveryLine(), track().path("root"));
    go();
    frames(300);
    for (const Ref<BaseCar>& car : items().cars()) {
        EXPECT_FALSE(car->waypoints.empty());
        // Waypoints alone would not show that a car moved, so each must also have come more than
        // 100 from the first grid place.
        EXPECT_GT(distance(car->position(), track().rank(0)), 100);
    }
    items().cars().front()->brokenEngine(track().recoveryLine());
    frames(60);
}

TEST_F(TrackTest, ADownloadTaggedWithTheUpdateKeyReplacesTheLines) {
    writeTrack("small.vxpath", smallTrack().joined());
    const auto track = load("small.vxpath");
    track->updateKey = "lines";
    auto* channel = frw::callback::manager::HttpRequestGET();
    const auto receive = [&](const char* tag, std::string_view xml) {
        channel->strings = {tag};
        channel->data = xml;
        track->onCallback(channel);
    };
    const char* lines = R"(<paths>
        <path name="root"><node x="200" y="200"/><node x="100" y="150"/><node x="50" y="50"/>
            <node x="150" y="50"/></path>
        <path name="path01"><node x="1" y="2"/><node y="3"/></path>
        <path><node x="9" y="9"/></path>
    </paths>)";
    receive("other", lines);
    // path02 with its six points marks the old lines. The download has no path02, so the line
    // disappears once a download is accepted.
    EXPECT_EQ(track->path("path02")->points.size(), 6u);
    receive("lines", "<paths");
    EXPECT_EQ(track->path("path02")->points.size(), 6u) << "a download that does not parse";

    receive("lines", lines);
    EXPECT_EQ(track->path("path02"), nullptr);
    // Coordinates are doubled on reading, so 1, 2 becomes 2, 4. A missing x counts as zero, which
    // turns the node with y 3 alone into 0, 6.
    EXPECT_EQ(track->path("path01")->points, (std::vector<Point>{{2, 4}, {0, 6}}));
    EXPECT_EQ(track->numberedPaths("path").size(), 1u);
    // The new root line is sampled, and passes through its points at equal steps.
    EXPECT_LT(distance(Track::root()[40], {200, 300}), 0.01f);
    // Four nodes make three spans of 40 samples in the table of 120, so the third node, 50, 50
    // doubled to 100, 100, stands at index 80.
    EXPECT_LT(distance(Track::root()[80], {100, 100}), 0.01f);
}

TEST_F(TrackTest, AnItemAndItsEventMayGoInEitherOrder) {
    writeTrack("small.vxpath", smallTrack().joined());
    for (const bool trackFirst : {true, false}) {
        auto track = load("small.vxpath");
        std::vector<Event*> places;
        track->findEventsByKey("bonus", places);
        ASSERT_EQ(places.size(), 1u);
        auto batch = make<frw::res::managerBatch>("vexoria_game.png");
        auto item = make<BonusNitro>(places[0], batch.get(), places[0]->rect.centre());
        EXPECT_FALSE(places[0]->isFree());
        if (trackFirst) {
            track.reset();
            // The events went with the track, so places[0] dangles from here on and only the item
            // may be asked.
            EXPECT_EQ(item->event(), nullptr);
            item.reset();
        } else {
            item.reset();
            EXPECT_TRUE(places[0]->isFree());
            track.reset();
        }
    }
}

}  // namespace
