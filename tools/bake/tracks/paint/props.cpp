/*
 * Places scenery pictures line by line, then stamps them all on the scene. Each line finds its
 * points in the way its first word asks for, and its props mark their texels as taken, so that
 * later lines looking for room keep off them. Until the stamping, the scene stays as the earlier
 * steps of painting left it, so the tests of ground and height see none of the new props. Stamping
 * must come last, since claims go by a prop's position in the list, which sorting changes.
 */
#include <fmt/core.h>

#include "bake/tracks/paint/noise.h"
#include "bake/tracks/paint/scene.h"

namespace bake::tracks {
namespace {

/// A prop may lean over the back of the barrier, but never hides its face.
constexpr double kBarrierFace = 4;
/// A prop stands one unit of height for each 4 texels of its smaller side, up to the tallest.
constexpr int kTexelsPerHeight = 4, kTallest = 7;
constexpr int kScatterTries = 4;
constexpr double kScatterStray = 0.6;
constexpr int kFurthestHint = 60;

class PropPlacer {
public:
    explicit PropPlacer(Scene& scene) : scene_(scene), paintbox_(scene.styles.paintbox()) {}

    void carryOut(const Line& line) {
        static const std::map<std::string, void (PropPlacer::*)(const Line&)> kVerbs = {
            {"put", &PropPlacer::put},         {"flat", &PropPlacer::put},
            {"row", &PropPlacer::row},         {"along", &PropPlacer::along},
            {"scatter", &PropPlacer::scatter}, {"wood", &PropPlacer::scatter}};
        // Props of these lines may overlap one another, so their texels are claimed only once the
        // line is done. They still keep off the props of earlier lines.
        mayOverlap_ = line.word(0) == "wood" || line.word(0) == "row";
        noise_ = Noise::seededBy(line);
        (this->*named(kVerbs, "kind of line", line, 0))(line);
        claimRoom();
    }

    /// From the north, so that what stands nearer covers what stands behind.
    void paint() {
        // A standing prop sorts by its lower edge. Flat ones get a key far north of the world, so
        // that they lie beneath. Equal keys keep the order in which they were placed.
        std::ranges::stable_sort(props_, {}, [](const Prop& prop) {
            return prop.flat ? -kWorld : prop.centre.y + prop.sprite->height / 2.0;
        });
        for (const Prop& prop : props_)
            scene_.stamp(*prop.sprite, prop.centre, prop.top, !prop.flat);
    }

private:
    struct Prop {
        const Sprite* sprite;
        Vec centre;
        bool flat;
        int top;
    };

    // Puts props exactly where the line says, even on texels already taken. Only a standing one
    // must keep off the road.
    void put(const Line& line) {
        const Sprite& sprite = paintbox_.sprite(line, 1);
        const bool flat = line.word(0) == "flat";
        for (const Vec centre : pointsFrom(line, 2)) {
            if (!flat && !clearOfRoad(sprite, centre)) refuse(line, sprite, centre);
            place(sprite, centre, flat);
        }
    }

    void row(const Line& line) {
        const Vec from = pointAt(line, 1), to = pointAt(line, 3);
        const double length = distance(from, to), spacing = positive(line, 5);
        const Sprites sprites = paintbox_.sprites(line, 6);
        // The turn passes on even where a picture finds no room. A row of length 100 with a
        // spacing of 30 has places at 0, 30, 60 and 90; one of no length has none.
        size_t count = 0;
        for (double gone = 0; gone <= length && length > 0; gone += spacing)
            offer(*sprites[count++ % sprites.size()], from + (to - from) * (gone / length));
    }

    /// The pictures take turns; one that finds no room waits for the next place.
    void along(const Line& line) {
        const Material& ground = scene_.styles.material(line, 1);
        const CentreLine& centre = scene_.circuit.centre;
        Sprites queue = paintbox_.sprites(line, 4);
        for (const int side : {-1, 1}) {
            const double offset = side * (scene_.circuit.reach() + line.decimal(3));
            for (const double along : centre.pace(offset, positive(line, 2))) {
                const Vec at = centre.at(along).beside(offset);
                // The test itself places the picture, and the search stops at the first success,
                // so a place gets one at most. If B is placed from the queue A B C, the queue
                // becomes A C B.
                const auto placed = std::ranges::find_if(queue, [&](const Sprite* sprite) {
                    return standsOn(ground, *sprite, at) && offer(*sprite, at);
                });
                if (placed != queue.end()) std::rotate(placed, placed + 1, queue.end());
            }
        }
    }

    void scatter(const Line& line) {
        const Material& ground = scene_.styles.material(line, 1);
        const double spacing = positive(line, 2);
        const Sprites sprites = paintbox_.sprites(line, 3);
        for (int row = 0; row * spacing < kWorld; ++row)
            for (int column = -1; column * spacing < kWorld; ++column) {
                // Odd rows shift right by half a cell, so column -1 is needed to fill their left
                // end.
                const Vec cell{column + row % 2 * 0.5, double(row)};
                // Each cell of a row has its own draws: column -1 takes -4 to -1, column 0 takes 0
                // to 3. The first that finds room ends the cell.
                for (int draw = column * kScatterTries; draw < (column + 1) * kScatterTries;
                     ++draw) {
                    const Vec stray{noise_.white(draw, row), noise_.white(draw, row, 1)};
                    const Vec at = (cell + stray * kScatterStray) * spacing;
                    const Sprite& sprite = *sprites[noise_.pick(sprites.size(), draw, row, 2)];
                    if (standsOn(ground, sprite, at) && offer(sprite, at)) break;
                }
            }
    }

    /// Places a prop if it finds room.
    bool offer(const Sprite& sprite, Vec centre) {
        const bool room =
            clearOfRoad(sprite, centre) && sprite.allTexels(centre, [&](int x, int y) {
                return !taken_(x, y) && !scene_.texels(x, y).standing;
            });
        if (room) place(sprite, centre, false);
        return room;
    }

    /// Pictures do not say how tall they are, but large things are mostly tall.
    void place(const Sprite& sprite, Vec centre, bool flat) {
        // A picture of 24 by 40 gets 24 / 4 = 6, one of 40 by 50 is held to 7, and a tiny one
        // still gets 1.
        const int height =
            std::clamp(std::min(sprite.width, sprite.height) / kTexelsPerHeight, 1, kTallest);
        props_.push_back({&sprite, centre, flat, texelAt(centre).height + (flat ? 0 : height)});
        if (!mayOverlap_) claimRoom();
    }

    void claimRoom() {
        for (; claimed_ < props_.size(); ++claimed_)
            props_[claimed_].sprite->draw(props_[claimed_].centre,
                                          [&](int x, int y, Ink) { taken_(x, y) = true; });
    }

    /// Only its lower half need be on that ground; the rest may reach over the next.
    bool standsOn(const Material& ground, const Sprite& sprite, Vec centre) const {
        // Materials are compared by address, so the ground must be the stylebook's own entry, not
        // a copy.
        return texelAt(centre).ground == &ground && sprite.allTexels(centre, [&](int x, int y) {
            return y < centre.y || scene_.texels(x, y).ground == &ground;
        });
    }

    bool clearOfRoad(const Sprite& sprite, Vec centre) const {
        return sprite.allTexels(
            centre, [&](int x, int y) { return scene_.wallDepth(x, y) >= kBarrierFace; });
    }

    [[noreturn]] void refuse(const Line& line, const Sprite& sprite, Vec centre) const {
        std::string message =
            fmt::format("at {} {} it stands in the cars' way", centre.x, centre.y);
        // Searches outwards in eight directions and suggests the first point that passes the same
        // test as `put`. Other props are not considered.
        for (int step = 1; step <= kFurthestHint; ++step)
            for (const Vec way : {Vec{1, 0}, Vec{0, 1}, Vec{1, 1}, Vec{1, -1}})
                for (const Vec at : {centre + way * step, centre - way * step})
                    if (clearOfRoad(sprite, at))
                        line.fail(fmt::format("{}; try {} {}", message, at.x, at.y));
        line.fail(message);
    }

    const Scene::Texel& texelAt(Vec point) const {
        return scene_.texels(nearestTexel(point.x), nearestTexel(point.y));
    }

    Scene& scene_;
    const Paintbox& paintbox_;
    std::vector<Prop> props_;
    /// The texels of the first `claimed_` props.
    Grid<uint8_t> taken_;
    size_t claimed_ = 0;

    // Of the line being carried out.
    bool mayOverlap_ = false;
    Noise noise_{0};
};

}  // namespace

void paintProps(Scene& scene, const std::vector<Line>& lines) {
    PropPlacer placer(scene);
    for (const Line& line : lines) placer.carryOut(line);
    placer.paint();
}

}  // namespace bake::tracks
