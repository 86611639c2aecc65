#include <algorithm>

#include "bake/tracks/paint/noise.h"
#include "bake/tracks/paint/scene.h"

namespace bake::tracks {
namespace {

constexpr double kRaggedSize = 26;
/// Raised ground keeps this far from the edge of the wall, which leaves room for the barrier.
constexpr double kRaisedClearance = 10;

struct Shape {
    /// How far inside the shape a point lies; negative outside.
    std::function<double(Vec)> depth;
    Vec least{0, 0}, most{kWorld, kWorld};
};

Shape oval(const Scene&, const Line& line) {
    const Vec centre = pointAt(line, 3), radii{positive(line, 5), positive(line, 6)};
    return {[=](Vec point) {
                const Vec out = point - centre;
                const double share = Vec{out.x / radii.x, out.y / radii.y}.length();
                return share > 0 ? out.length() * (1 / share - 1) : std::min(radii.x, radii.y);
            },
            centre - radii, centre + radii};
}

Shape box(const Scene&, const Line& line) {
    const Vec least = pointAt(line, 3), most = least + pointAt(line, 5);
    return {[=](Vec at) {
                return std::min({at.x - least.x, at.y - least.y, most.x - at.x, most.y - at.y});
            },
            least, most};
}

Shape stream(const Scene&, const Line& line) {
    const double half = positive(line, 3) / 2;
    const std::vector<Vec> points = pointsFrom(line, 4);
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Vec::y);
    return {[=](Vec point) { return half - distanceToPolyline(point, points); },
            {left.x - half, top.y - half},
            {right.x + half, bottom.y + half}};
}

/// All that lies some way behind the wall, on the side of the road that the line names.
Shape beyond(const Scene& scene, const Line& line) {
    const int side = scene.circuit.centre.infieldSide() * (line.word(2) == "infield" ? 1 : -1);
    return {[&scene, side, gap = scene.circuit.reach() + line.decimal(3)](Vec point) {
        return side * scene.survey.bearings(nearestTexel(point.x), nearestTexel(point.y)).offset -
               gap;
    }};
}

Shape readShape(const Scene& scene, const Line& line) {
    static const std::map<std::string, Shape (*)(const Scene&, const Line&)> kShapes = {
        {"oval", oval},
        {"box", box},
        {"stream", stream},
        {"infield", beyond},
        {"outfield", beyond}};
    return named(kShapes, "shape", line, 2)(scene, line);
}

Shape united(const Shape& one, const Shape& other) {
    return {[=](Vec point) { return std::max(one.depth(point), other.depth(point)); },
            {std::min(one.least.x, other.least.x), std::min(one.least.y, other.least.y)},
            {std::max(one.most.x, other.most.x), std::max(one.most.y, other.most.y)}};
}

Shape without(const Shape& whole, const Shape& cut) {
    return {[=](Vec point) { return std::min(whole.depth(point), -cut.depth(point)); }, whole.least,
            whole.most};
}

/// A shape after "and" runs together with those before it, and one after "but" is cut out of them.
Shape readShapes(const Scene& scene, const Line& line) {
    const auto joint =
        std::find_if(line.words.rbegin(), line.words.rend() - 2,
                     [](const auto& word) { return word == "and" || word == "but"; });
    if (joint == line.words.rend() - 2) return readShape(scene, line);

    Line earlier = line, last = line;
    earlier.words.assign(line.words.begin(), joint.base() - 1);
    last.words.erase(last.words.begin() + 2, last.words.end() - (joint - line.words.rbegin()));
    return (*joint == "and" ? united : without)(readShapes(scene, earlier), readShape(scene, last));
}

/// A shape with its material's ragged edge, worked out once for each texel near it.
class Outline {
public:
    Outline(const Scene& scene, const Shape& shape, const Material& material)
        : left_(nearestTexel(shape.least.x - marginFor(material))),
          right_(nearestTexel(shape.most.x + marginFor(material))),
          top_(nearestTexel(shape.least.y - marginFor(material))),
          bottom_(nearestTexel(shape.most.y + marginFor(material))) {
        const Noise noise(0);
        const double clearance = kRaisedClearance + material.ragged / 2;
        forEachTexel([&](int x, int y) {
            const Vec point = Vec::centreOfTexel(x, y);
            double depth = shape.depth(point);
            if (material.rise > 0) depth = std::min(depth, scene.wallDepth(x, y) - clearance);
            if (material.ragged > 0 && depth > -marginFor(material))
                depth += material.ragged * (2 * noise.rough(point * (1 / kRaggedSize)) - 1);
            depths_.push_back(depth);
        });
    }

    /// Those of the rectangle round it.
    void forEachTexel(const std::function<void(int x, int y)>& visit) const {
        for (int y = top_; y <= bottom_; ++y)
            for (int x = left_; x <= right_; ++x) visit(x, y);
    }

    /// A shape that meets the world's edge goes on beyond it.
    double depth(int x, int y) const {
        return depths_[(std::clamp(y, top_, bottom_) - top_) * (right_ - left_ + 1) +
                       std::clamp(x, left_, right_) - left_];
    }

    /// A texel, with the edge as it is seen from the row `edgeY`.
    Spot spot(int x, int y, int edgeY) const {
        const double gain = depth(x + 1, edgeY + 1) - depth(x - 1, edgeY - 1);
        return {x, y, depth(x, edgeY), gain / Vec{2, 2}.length()};
    }

private:
    /// The ragged edge strays so far, and the slope of the edge is read a texel beyond that.
    static double marginFor(const Material& material) {
        constexpr double kSlopeRoom = 2;
        return material.ragged + kSlopeRoom;
    }

    int left_, right_, top_, bottom_;
    std::vector<double> depths_;
};

/// We look a little from the south, so we see the south face of what stands up, and the north bank
/// of what lies low. Gives how far up or down such a face the texel is.
std::optional<int> heightOnFace(const Outline& outline, int x, int y, int rise) {
    for (int step = 0; step < std::abs(rise); ++step)
        if (outline.depth(x, rise > 0 ? y + step + 1 : y - step - 1) < 0) return step;
    return std::nullopt;
}

}  // namespace

void paintArea(Scene& scene, const Line& line) {
    const Material& material = scene.styles.material(line, 1);
    const Outline outline(scene, readShapes(scene, line), material);
    outline.forEachTexel([&](int x, int y) {
        if (outline.depth(x, y) < 0) return;
        const int height = scene.texels(x, y).height + material.rise;
        if (const auto onFace = heightOnFace(outline, x, y, material.rise))
            return scene.cover({x, y, double(*onFace)}, *material.face, height);
        // The surface ends at the outline or where the face begins, whichever is nearer.
        const Spot plain = outline.spot(x, y, y), atFace = outline.spot(x, y, y + material.rise);
        scene.cover(atFace.depth < plain.depth ? atFace : plain, material, height);
    });
}

}  // namespace bake::tracks
