#include "bake/tracks/tracks.h"

#include <future>

#include "bake/core/files.h"
#include "bake/tracks/checks.h"
#include "bake/tracks/paint/canvas.h"
#include "bake/tracks/track_file.h"

namespace bake {
namespace {

using namespace tracks;

Canvas paintMask(const Survey& survey) {
    Canvas canvas;
    forEachTexel([&](int x, int y) {
        const Terrain terrain = survey.mask(x, y);
        canvas(x, y) = terrain == Terrain::Road ? 3 : terrain == Terrain::Verge ? 29 : 27;
    });
    return canvas;
}

void bakeCircuit(const Job& job, const Circuit& circuit, const Palette& palette) {
    checkLayout(circuit);
    const Survey survey(circuit);
    for (const Direction direction : {Direction::Normal, Direction::Inverse}) {
        const Lap lap(circuit, direction);
        const Course course = planCourse(lap);
        checkCourse(lap, course, survey);
        const std::string picture = encodePng(paintMask(survey), palette);
        const std::string name = trackFileName(circuit.number, direction);
        writeFile(job.package / "common" / name, encodeTrackFile(picture, survey.mask, course));
        if (job.review) writeFile((*job.review / name).replace_extension(".png"), picture);
    }
}

}  // namespace

void bakeTracks(const Job& job) {
    const Palette palette(job.content / "palette.txt");
    const std::vector<Circuit> circuits = readCircuits(job.content);
    std::vector<std::future<void>> bakes;
    for (const Circuit& circuit : circuits)
        bakes.push_back(
            std::async(std::launch::async, [&] { bakeCircuit(job, circuit, palette); }));
    for (std::future<void>& bake : bakes) bake.get();
}

}  // namespace bake
