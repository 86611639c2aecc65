/*
 * Reads small circuits written as text and checks the geometry, driving lines, pictures and files
 * made from them. The fixture's constructor writes a palette, one prop and one theme. From there
 * read() stores and parses a circuit, paint() carries it on to a canvas in memory, and bake() runs
 * the whole stage and leaves its files under package. The tests share one oval with round
 * measures, so the expected numbers can be worked out by hand.
 */
#include "bake/tracks/tracks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

#include "bake/art/library.h"
#include "bake/core/files.h"
#include "bake/tracks/checks.h"
#include "bake/tracks/maps.h"
#include "bake/tracks/paint/picture.h"
#include "common/temporary_directory.h"

namespace bake::tracks {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr double kPi = std::numbers::pi;
constexpr Direction kDirections[] = {Direction::Normal, Direction::Inverse};

/// An oval: up x = 200 from y = 600 to 200, and down x = 400. Its bends stand on lines 5 and 6.
const std::string kHeader = "circuit 7 Oval\ntheme plain\nroad 80\nverge 20\n";
// Each bend gives its hand, the centre of its circle and its radius. Road and verge together reach
// 40 + 20 = 60 to either side of the centre line, a number on which many of the cases below turn.
const std::string kOval = kHeader + "right 300 200 100\nright 300 600 100\n";

/// The fixture's palette, in which every part of the picture has a colour of its own.
enum Inks : Ink { Black, White, Scarlet, Road, Verge, Ground, Rail, Shade, Prop, Water };

class Tracks : public testing::Test {
protected:
    // The numbers in palette.txt have to follow the order of Inks, because the tests compare
    // texels of the canvas with those names directly.
    Tracks() {
        write("palette.txt",
              "0 ink 000000\n1 white ffffff\n2 scarlet ff0000\n3 road 333333\n4 verge 444444\n"
              "5 ground 555555\n6 rail 666666\n7 shade 777777\n8 prop 888888\n9 water 999999\n");
        write("tracks/shades.txt", "shade ground\n");
        write("tracks/scenery/all.art", "part Box 20 20\nfill prop\n");
        write("tracks/themes/all.theme",
              "theme plain\nground Ground\nroad Road road\nverge Verge Verge\nwall Rail Rail\n"
              "paint road scarlet\nkerbs road\nstart white ink\nmap ground water\n"
              "material Ground ground\nmaterial Road road\nmaterial Verge verge\n"
              "material Water water\nbarrier Rail\nrail 0 4 rail\n");
    }

    const std::filesystem::path& content() const { return directory_.path(); }
    void write(const char* file, const std::string& text) { writeFile(content() / file, text); }

    Circuit read(const std::string& source) {
        write("tracks/oval.circuit", source);
        return readCircuit(content() / "tracks/oval.circuit");
    }

    // Goes from the source to the canvas without writing a package, so that a test can look at
    // single texels.
    Canvas paint(const std::string& source, Direction direction = Direction::Normal) {
        const Circuit circuit = read(source);
        const Stylebook styles(content());
        return Picture(circuit, Survey(circuit), styles).forLap(Lap(circuit, direction));
    }

    void bake(const std::string& source) {
        write("tracks/oval.circuit", source);
        bakeTracks({.content = content(), .package = content() / "package"});
    }

private:
    tools::TemporaryDirectory directory_;
};

// Returns a reference into the course, which must outlive it. A missing key throws, so the test
// fails with the name of the path instead of reading past the end.
const std::vector<Vec>& pointsOf(const Course& course, const std::string& key) {
    const auto found = std::ranges::find(course.paths, key, &Path::key);
    if (found == course.paths.end()) throw std::out_of_range("no path " + key);
    return found->points;
}

TEST_F(Tracks, TheCentreLineWrapsItsBendsAndLocatesWhatLiesBesideIt) {
    const CentreLine oval = read(kOval).centre;
    // Two straights of 400 and two half circles of radius 100. Distance 0 is at (200, 600), so 400
    // + 50 pi is the first straight and a quarter turn, which is the top of the first bend.
    EXPECT_NEAR(oval.length(), 800 + 200 * kPi, 1e-9);
    EXPECT_NEAR(distance(oval.at(400 + 50 * kPi).point, {300, 100}), 0, 1e-9);
    // Its parallel 50 further out is 800 + 300 pi long.
    EXPECT_EQ(oval.pace(-50, 100).size(), 17u);

    const CentreLine winding =
        read(kHeader + "right 200 200 80\nleft 400 250 90\nright 600 200 70\nright 220 600 100\n")
            .centre;
    // Distance 0 and the full length are the same point, so the loop starts at 1. Both offsets are
    // smaller than the smallest radius, 70, and no point reaches the centre of a bend, from where
    // the nearest point of the line would be ambiguous.
    for (double along = 1; along < winding.length(); along += 37)
        for (const double offset : {-30.0, 45.0}) {
            const CentreLine::Bearing found = winding.locate(winding.at(along).beside(offset));
            EXPECT_NEAR(found.along, along, 1e-6);
            EXPECT_NEAR(found.offset, offset, 1e-6);
        }
}

TEST_F(Tracks, EachDirectionHasItsOwnGridAndEvenlySpacedLines) {
    const Circuit circuit = read(kOval);
    // Normal drives the first straight from y = 600 up to 200, so y falls, and Inverse drives it
    // back down. In both cases the grid is 50 short of the bend ahead, at 250 or 550.
    for (const auto& [direction, gridY, forwards] :
         {std::tuple{Direction::Normal, 250, -1}, {Direction::Inverse, 550, 1}}) {
        const Course course = planCourse(Lap(circuit, direction));
        EXPECT_EQ(distance(course.grid, {200, double(gridY)}), 0);

        const std::vector<Vec>& root = pointsOf(course, "root");
        // Distances are never negative, so a sum of 0 puts both ends on the grid: the root line is
        // closed.
        EXPECT_EQ(distance(root.front(), course.grid) + distance(root.back(), course.grid), 0);
        // A lap of about 1428 over 120 makes steps of about 11.9.
        for (size_t i = 1; i < root.size(); ++i)
            EXPECT_NEAR(distance(root[i - 1], root[i]), circuit.centre.length() / 120, 1.5);

        for (const char* key : {"path01", "path02", "path03", "recovery"}) {
            const std::vector<Vec>& line = pointsOf(course, key);
            // The first point lies 30 ahead of the grid in the direction driven, at y = 220 or
            // 580.
            EXPECT_EQ(line.front().y, gridY + 30 * forwards) << key;
            for (size_t i = 1; i < line.size(); ++i)
                EXPECT_NEAR(distance(line[i - 1], line[i]), 30, 3) << key;
        }
        // Two cars on the side lines pass without touching.
        EXPECT_GT(distance(pointsOf(course, "path02")[0], pointsOf(course, "path03")[0]), 24);
    }
}

TEST_F(Tracks, RefusesACircuitThatTheRaceCannotRun) {
    // First case: the start straight would slant from about x = 210 to 200. Third: the radius of
    // 60 is used up by road and verge, leaving no room for a wall inside. Fourth: the outer verge
    // reaches y = 160 - 100 - 60 = 0. Fifth: the left bend passes x = 310, only 110 from the first
    // straight, while two stretches take up 120. Sixth: the two circles overlap, so no straight
    // can cross between bends of opposite hand. The box at 270 begins at 260, right on the edge of
    // the verge.
    const std::pair<std::string, const char*> kCases[] = {
        {kHeader + "right 300 200 100\nright 310 600 100\n", ":5: the straight from the last"},
        {kHeader + "right 400 300 200\nright 400 500 200\n", ":5: the start straight must be"},
        {kHeader + "right 300 150 60\nright 300 650 60\n", ":5: the wall inside needs"},
        {kHeader + "right 300 160 100\nright 300 600 100\n", "the world's edge near"},
        {kHeader + "right 300 200 100\nleft 380 400 70\nright 300 600 100\n", "two stretches"},
        {kHeader + "right 300 200 100\nleft 350 250 100\nright 300 600 100\n", ":6: no straight"},
        {"circuit 7 Lane\ntheme plain\nroad 56\nverge 20\nright 300 200 100\nright 300 600 100\n",
         "the grid leaves the road"},
        {kOval + "bump 300 400\n", ":7: that is off the road"},
        {kOval + "put Box 270 400\n", ":7: at 270 400 it stands in the cars' way; try 274 400"},
        {kOval + "area Mud box 0 0 9 9\n", ":7: there is no material 'Mud'"},
        {kHeader, "at least two bends"}};
    for (const auto& refused : kCases)
        EXPECT_THAT([&] { bake(refused.first); },
                    ThrowsMessage<SourceError>(HasSubstr(refused.second)));
}

TEST_F(Tracks, WhatIsDrawnIsWhatIsDriven) {
    // The water box crosses both straights, so it would show on road or verge if areas were not
    // kept off them.
    const std::string crowded = kOval + "area Water box 0 380 800 40\nscatter Ground 25 Box\n";
    const Survey survey(read(crowded));
    const Canvas canvas = paint(crowded);

    // Faults are counted and checked once, so a wrong picture gives one failure instead of
    // thousands. The count of props shows that the scattering took place, since bare ground would
    // pass the other checks too.
    int wrong = 0, props = 0;
    forEachTexel([&](int x, int y) {
        const Ink ink = canvas(x, y);
        const Terrain terrain = survey.mask(x, y);
        const bool wallsEdge = survey.terrainAt({x - 1.0, double(y)}) == Terrain::Verge ||
                               survey.terrainAt({double(x), y + 1.0}) == Terrain::Verge;
        props += ink == Prop;
        if (terrain == Terrain::Road) wrong += ink > Road;  // those before it are its paint
        if (terrain == Terrain::Verge) wrong += ink != Verge;
        // Rail is demanded where the verge lies directly to the left of the texel or below it. Any
        // other wall texel must only not have an ink before Ground, so that road, verge and their
        // paint do not spread over it. This relies on the order of Inks.
        if (terrain == Terrain::Wall) wrong += wallsEdge ? ink != Rail : ink < Ground;
    });
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(props, 50'000);
}

TEST_F(Tracks, PaintsAreasAndPropsWithShadowsToTheBottomRight) {
    // The box of 20 centred on (600, 400) covers 590 to 609 and its shadow reaches 5 further, to
    // 614. The point (550, 50) is in the hole cut out of the water, and (650, 50) is between the
    // water box and the oval.
    const Canvas canvas = paint(kOval +
                                "area Water box 500 0 100 100 and oval 700 50 20 20 but box 540 40 "
                                "20 20\nput Box 600 400\n");
    for (const auto& [x, y, ink] : {std::tuple{510, 10, Water},
                                    {700, 50, Water},
                                    {550, 50, Ground},
                                    {650, 50, Ground},
                                    {590, 390, Prop},
                                    {589, 389, Ground},
                                    {614, 414, Shade},
                                    {615, 415, Ground}})
        EXPECT_EQ(canvas(x, y), ink) << x << ' ' << y;
}

TEST_F(Tracks, TheStartLineAndTheArrowsFollowTheDirection) {
    for (const Direction direction : kDirections) {
        const Canvas canvas = paint(kOval, direction);
        const bool up = direction == Direction::Normal;
        // The theme paints the start line in white and ink, the two lowest inks, so either of them
        // passes.
        EXPECT_LE(canvas(200, up ? 250 : 550), White);
        EXPECT_EQ(canvas(200, up ? 550 : 250), Road);

        // An arrow's head is its heavy end, and on the start straight both bend to the east.
        double east = 0;
        // Adds up how far east of the centre line the scarlet texels lie. Those to the west count
        // as negative, so a straight, symmetrical arrow would come to about 0.
        forEachTexelNear({200, up ? 220.0 : 580.0}, 40, [&](int x, int y) {
            if (canvas(x, y) == Scarlet) east += x - 200;
        });
        EXPECT_GT(east, 100);
    }
}

TEST_F(Tracks, BakesTheSameTwoFilesEveryTimeAndAMap) {
    const auto baked = [&](const char* name) {
        return readFile(content() / "package/common" / name);
    };
    // The wood leaves the placing of its props to the stage, so equal bytes below show that the
    // placing repeats.
    const std::string source = kOval + "wood Ground 30 Box\n";
    bake(source);
    const std::string first = baked("track07.vxpath");
    bake(source);
    // A plain truth check, because EXPECT_EQ would print both files when they differ.
    EXPECT_TRUE(baked("track07.vxpath") == first);
    EXPECT_FALSE(baked("track07i.vxpath") == first);

    art::Library library(content() / "tracks/scenery", Palette(content() / "palette.txt"));
    addMaps(content(), library);
    const Image& map = library.image("TrackMap07", {});
    EXPECT_EQ(map.width(), 44);
    // Column 11 is on the first straight, 16 inside the oval and 35 outside it. The outside has
    // the theme's ground colour and the inside that of its water.
    EXPECT_EQ(map.at(11, 22), (Colour{255, 255, 255, 255}));
    EXPECT_EQ(map.at(16, 22), (Colour{0x99, 0x99, 0x99, 255}));
    EXPECT_EQ(map.at(35, 22), (Colour{0x55, 0x55, 0x55, 255}));
}

}  // namespace
}  // namespace bake::tracks
