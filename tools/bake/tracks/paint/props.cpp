#include <fmt/core.h>

#include "bake/tracks/paint/noise.h"
#include "bake/tracks/paint/scene.h"

namespace bake::tracks {
namespace {

/// A prop may lean over the back of the barrier, but never hides its face.
constexpr double kBarrierFace = 4;
constexpr int kTallest = 7;
constexpr int kScatterTries = 4;
constexpr int kFurthestHint = 60;
/// A lamp leans towards the road, by this share of its light's radius.
constexpr double kLampLean = 0.6;

class PropPlacer {
public:
    explicit PropPlacer(Scene& scene) : scene_(scene), paintbox_(scene.styles.paintbox()) {}

    void carryOut(const Line& line) {
        static const std::map<std::string, void (PropPlacer::*)(const Line&)> kVerbs = {
            {"put", &PropPlacer::put},
            {"flat", &PropPlacer::put},
            {"row", &PropPlacer::row},
            {"along", &PropPlacer::along},
            {"scatter", &PropPlacer::scatter}};
        const size_t before = props_.size();
        noise_ = Noise(++linesDone_);
        (this->*named(kVerbs, "kind of line", line, 0))(line);
        // Only now, so that the trees of one wood may overlap each other.
        for (const Prop& prop : std::span(props_).subspan(before))
            prop.sprite->allTexels(prop.centre,
                                   [&](int x, int y, Ink) { return taken_(x, y) = 1; });
    }

    /// From the north, so that what stands nearer covers what stands behind.
    void paint() {
        std::ranges::stable_sort(props_, {}, [](const Prop& prop) {
            return prop.flat ? -kWorld : prop.centre.y + prop.sprite->height / 2.0;
        });
        for (Prop& prop : props_) prop.top = groundUnder(prop.centre) + heightOf(prop);
        for (const Prop& prop : props_) {
            prop.sprite->allTexels(prop.centre, [&](int x, int y, Ink ink) {
                Scene::Texel& texel = scene_.texels(x, y);
                texel = {ink, int16_t(prop.top), !prop.flat, texel.ground};
                return true;
            });
            if (const auto lamp = scene_.theme.lamps.find(prop.sprite);
                lamp != scene_.theme.lamps.end())
                light(prop.centre, lamp->second);
        }
    }

private:
    struct Prop {
        const Sprite* sprite;
        Vec centre;
        bool flat = false;
        int top = 0;
    };

    void put(const Line& line) {
        const Sprite& sprite = paintbox_.sprite(line, 1);
        for (size_t word = 2; word == 2 || word < line.words.size(); word += 2) {
            const Vec centre = pointAt(line, word);
            if (!clearOfRoad(sprite, centre)) refuse(line, sprite, centre);
            props_.push_back({&sprite, centre, line.word(0) == "flat"});
        }
    }

    /// Leaves out those that find no room.
    void row(const Line& line) {
        const Vec from = pointAt(line, 1), to = pointAt(line, 3);
        const double length = distance(from, to), spacing = positive(line, 5);
        const Sprites sprites = paintbox_.sprites(line, 6);
        size_t count = 0;
        for (double gone = 0; gone <= length && length > 0; gone += spacing)
            offer(*sprites[count++ % sprites.size()], from + (to - from) * (gone / length));
    }

    void along(const Line& line) {
        const Sprites sprites = paintbox_.sprites(line, 4);
        const CentreLine& centre = scene_.circuit.centre;
        const Material& ground = scene_.styles.material(line, 1);
        const double spacing = positive(line, 2);
        for (const int side : {-1, 1}) {
            const double offset = side * (scene_.circuit.reach() + line.decimal(3));
            for (const double along : centre.pace(offset, spacing)) {
                // The two sides are out of step, so that their props alternate.
                const Vec at = centre.at(along + side * spacing / 4).beside(offset);
                const Sprite& sprite = *sprites[noise_.pick(sprites.size(), int(along), side)];
                if (standsOn(ground, sprite, at)) offer(sprite, at);
            }
        }
    }

    void scatter(const Line& line) {
        const Material& ground = scene_.styles.material(line, 1);
        const double spacing = positive(line, 2);
        const Sprites sprites = paintbox_.sprites(line, 3);
        for (int row = 0; row * spacing < kWorld; ++row)
            for (int column = -1; column * spacing < kWorld; ++column)
                for (int attempt = 0; attempt < kScatterTries; ++attempt) {
                    const int cell = column * kScatterTries + attempt;
                    const Vec stray{noise_.white(cell, row), noise_.white(cell, row, 1)};
                    const Vec at =
                        (Vec{column + row % 2 * 0.5, double(row)} + stray * 0.6) * spacing;
                    const Sprite& sprite = *sprites[noise_.pick(sprites.size(), cell, row, 2)];
                    if (standsOn(ground, sprite, at) && offer(sprite, at)) break;
                }
    }

    /// Places a prop if it finds room.
    bool offer(const Sprite& sprite, Vec centre) {
        const bool room = sprite.allTexels(centre, [&](int x, int y, Ink) {
            return !taken_(x, y) && !scene_.texels(x, y).standing &&
                   scene_.wallDepth(x, y) >= kBarrierFace;
        });
        if (room) props_.push_back({&sprite, centre});
        return room;
    }

    /// Only its lower half need be on that ground; the rest may reach over the next.
    bool standsOn(const Material& ground, const Sprite& sprite, Vec centre) const {
        return sprite.allTexels(centre, [&](int x, int y, Ink) {
            return y < centre.y - 1 || scene_.texels(x, y).ground == &ground;
        });
    }

    bool clearOfRoad(const Sprite& sprite, Vec centre) const {
        return sprite.allTexels(
            centre, [&](int x, int y, Ink) { return scene_.wallDepth(x, y) >= kBarrierFace; });
    }

    [[noreturn]] void refuse(const Line& line, const Sprite& sprite, Vec centre) const {
        std::string message =
            fmt::format("at {} {} it stands in the cars' way", centre.x, centre.y);
        for (int step = 1; step <= kFurthestHint; ++step)
            for (const Vec way : {Vec{1, 0}, Vec{0, 1}, Vec{1, 1}, Vec{1, -1}})
                for (const Vec at : {centre + way * step, centre - way * step})
                    if (clearOfRoad(sprite, at))
                        line.fail(fmt::format("{}; try {} {}", message, at.x, at.y));
        line.fail(message);
    }

    int groundUnder(Vec point) const {
        return scene_.texels(nearestTexel(point.x), nearestTexel(point.y)).height;
    }

    /// Pictures do not say how tall they are, but large things are mostly tall.
    static int heightOf(const Prop& prop) {
        const int size = std::min(prop.sprite->width, prop.sprite->height);
        return prop.flat ? 0 : std::clamp(size / 4, 1, kTallest);
    }

    void light(Vec lamp, double radius) {
        const CentreLine& centre = scene_.circuit.centre;
        const Vec toRoad = centre.at(centre.locate(lamp).along).point - lamp;
        scene_.lights.push_back({lamp + toRoad * (kLampLean * radius / toRoad.length()), radius});
    }

    Scene& scene_;
    const Paintbox& paintbox_;
    std::vector<Prop> props_;
    Grid<uint8_t> taken_;
    uint32_t linesDone_ = 0;
    Noise noise_{0};
};

}  // namespace

void paintProps(Scene& scene, const std::vector<Line>& lines) {
    PropPlacer placer(scene);
    for (const Line& line : lines) placer.carryOut(line);
    placer.paint();
}

}  // namespace bake::tracks
