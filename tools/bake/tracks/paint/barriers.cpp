/*
 * Paints the barriers along both sides of the road in two passes. Rails go first, texel by texel,
 * chosen by depth behind the wall's edge; posts are then stamped over them at intervals along the
 * lap. Both passes ask barrierAt which of the theme's two barriers stands at a place, so rails and
 * posts change over by the same rule.
 */
#include "bake/tracks/paint/corner_zones.h"
#include "bake/tracks/paint/scene.h"

namespace bake::tracks {
namespace {

constexpr int16_t kBarrierHeight = 2;

class BarrierPainter {
public:
    explicit BarrierPainter(Scene& scene) : scene_(scene), zones_(scene.circuit.centre) {}

    void paintRails(int x, int y) {
        const CentreLine::Bearing& at = scene_.survey.bearings(x, y);
        const double depth = scene_.wallDepth(x, y);
        for (const Barrier::Rail& rail : barrierAt(at.along, at.offset).rails) {
            if (depth < rail.from || depth >= rail.to) continue;
            // Stripes are measured along the wall's own line and not the road's middle, which is
            // longer or shorter than the wall in a bend.
            const double along = at.alongParallel(std::copysign(scene_.circuit.reach(), at.offset));
            Scene::Texel& texel = scene_.texels(x, y);
            texel = {stripeAt(rail.inks, along / rail.stripe), kBarrierHeight, true, texel.ground};
        }
    }

    void paintPosts(const Barrier& barrier, const Barrier::Posts& posts, int side) {
        const double offset = side * (scene_.circuit.reach() + posts.depth);
        size_t count = 0;
        for (const double along : scene_.circuit.centre.pace(offset, posts.spacing)) {
            // The whole lap is paced for either barrier, and stretches of the other are passed
            // over. The count moves on just for posts that are stamped, so the sprites take turns
            // without a gap.
            if (&barrierAt(along, offset) != &barrier) continue;
            scene_.stamp(*posts.sprites[count++ % posts.sprites.size()],
                         scene_.circuit.centre.at(along).beside(offset), kBarrierHeight, true);
        }
    }

private:
    const Barrier& barrierAt(double along, double offset) const {
        return zones_.outside(along, offset) > 0 ? *scene_.theme.cornerWall : *scene_.theme.wall;
    }

    Scene& scene_;
    CornerZones zones_;
};

}  // namespace

void paintBarriers(Scene& scene) {
    BarrierPainter painter(scene);
    forEachTexel([&](int x, int y) { painter.paintRails(x, y); });
    for (const Barrier* barrier : {scene.theme.wall, scene.theme.cornerWall})
        for (const Barrier::Posts& posts : barrier->posts)
            for (const int side : {-1, 1}) painter.paintPosts(*barrier, posts, side);
}

}  // namespace bake::tracks
