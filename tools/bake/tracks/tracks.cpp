/*
 * Bakes each circuit as its own parallel task. Both directions share one survey and one picture,
 * and so the same mask, while lap, course and image are made for each. Styles and circuits are
 * read before the tasks start, which refer to them without copying.
 */
#include "bake/tracks/tracks.h"

#include "bake/core/files.h"
#include "bake/core/parallel.h"
#include "bake/tracks/checks.h"
#include "bake/tracks/paint/picture.h"
#include "bake/tracks/track_file.h"

namespace bake {
namespace {

using namespace tracks;

void bakeCircuit(const Job& job, const Circuit& circuit, const Stylebook& styles) {
    checkLayout(circuit);
    const Survey survey(circuit);
    const Picture picture(circuit, survey, styles);
    for (const Direction direction : {Direction::Normal, Direction::Inverse}) {
        const Lap lap(circuit, direction);
        const Course course = planCourse(lap);
        checkCourse(lap, course, survey);
        const std::string png = encodePng(picture.forLap(lap), styles.paintbox().palette());
        const std::string name = trackFileName(circuit.number, direction);
        writeFile(job.package / "common" / name, encodeTrackFile(png, survey.mask, course));
        // The extension is swapped, so track03i.vxpath is reviewed as track03i.png, the same image
        // bytes that went into the track file.
        if (job.review) writeFile((*job.review / name).replace_extension(".png"), png);
    }
}

}  // namespace

void bakeTracks(const Job& job) {
    const Stylebook styles(job.content);
    const std::vector<Circuit> circuits = readCircuits(job.content);
    inParallel(circuits.size(), [&](size_t index) { bakeCircuit(job, circuits[index], styles); });
}

}  // namespace bake
