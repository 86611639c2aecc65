#include "bake/tracks/paint/scene.h"

namespace bake::tracks {
namespace {

/// A lamp leans towards the road, by this share of its light's radius.
constexpr double kLampLean = 0.6;

}  // namespace

void Scene::stamp(const Sprite& sprite, Vec centre, int height, bool standing) {
    sprite.draw(centre, [&](int x, int y, Ink ink) {
        texels(x, y) = {ink, int16_t(height), standing, texels(x, y).ground};
    });
    if (const auto lamp = theme.lamps.find(&sprite); lamp != theme.lamps.end()) {
        const double radius = lamp->second;
        const Vec toRoad = circuit.centre.at(circuit.centre.locate(centre).along).point - centre;
        lights.push_back({centre + toRoad * (kLampLean * radius / toRoad.length()), radius});
    }
}

}  // namespace bake::tracks
