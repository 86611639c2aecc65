#include "bake/tracks/paint/picture.h"

#include "bake/art/shapes.h"
#include "bake/tracks/paint/lap_marks.h"
#include "bake/tracks/paint/scene.h"

namespace bake::tracks {
namespace {

/// The dithered edge of a pool of lamplight.
constexpr double kPenumbra = 9;

void paintScene(Scene& scene) {
    std::vector<Line> lines = scene.circuit.scenery;
    lines.insert(lines.end(), scene.theme.scenery.begin(), scene.theme.scenery.end());

    forEachTexel([&](int x, int y) { scene.cover({x, y}, *scene.theme.ground, 0); });
    const auto isArea = [](const Line& line) { return line.word(0) == "area"; };
    for (const Line& line : lines)
        if (isArea(line)) paintArea(scene, line);
    paintRoad(scene);
    paintBarriers(scene);
    std::erase_if(lines, isArea);
    paintProps(scene, lines);
}

/// Night lies on the ground between the lamps. What stands on it is drawn as it looks at night.
void addNight(const Scene& scene, Grid<uint8_t>& gloom) {
    forEachTexel([&](int x, int y) { gloom(x, y) = !scene.texels(x, y).standing; });
    for (const auto& [centre, radius] : scene.lights)
        forEachTexelNear(centre, radius, [&](int x, int y) {
            const double within = radius - distance(Vec::centreOfTexel(x, y), centre);
            if (art::ditherCovers(x, y, within / kPenumbra)) gloom(x, y) = 0;
        });
}

/// Follows every ray of the light from the top left, keeping the height of the shadow it is in.
void addShadows(const Scene& scene, Grid<uint8_t>& gloom) {
    Grid<int16_t> shadowTop;
    forEachTexel([&](int x, int y) {
        const int16_t height = scene.texels(x, y).height;
        const int16_t before = x > 0 && y > 0 ? shadowTop(x - 1, y - 1) : height;
        gloom(x, y) += before > height;
        shadowTop(x, y) = std::max<int16_t>(height, before - 1);
    });
}

}  // namespace

Picture::Picture(const Circuit& circuit, const Survey& survey, const Stylebook& styles)
    : paintbox_(styles.paintbox()), theme_(styles.theme(circuit.theme, 1)) {
    Scene scene{circuit, survey, styles, theme_};
    paintScene(scene);
    if (theme_.night) addNight(scene, gloom_);
    addShadows(scene, gloom_);
    forEachTexel([&](int x, int y) {
        const Scene::Texel& texel = scene.texels(x, y);
        unlit_(x, y) = texel.ink;
        if (texel.ground->glows && !texel.standing) gloom_(x, y) = 0;
    });
}

Canvas Picture::forLap(const Lap& lap) const {
    Canvas canvas = unlit_;
    paintLapMarks(canvas, lap, theme_);
    forEachTexel([&](int x, int y) {
        for (int step = 0; step < gloom_(x, y); ++step)
            canvas(x, y) = paintbox_.shade(canvas(x, y));
    });
    return canvas;
}

}  // namespace bake::tracks
