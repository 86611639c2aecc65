/*
 * Relaxes a closed ring of points, spaced evenly along the centre line, into a smooth path and
 * keeps only how far each lies to the right. The constructor does all that work; offsetAt blends
 * the two neighbouring results.
 */
#include "bake/tracks/racing_line.h"

#include <algorithm>

namespace bake::tracks {
namespace {

constexpr double kStep = 24;
constexpr int kRounds = 300;
/// How much a short way counts against a smooth one.
constexpr double kTautness = 0.03;

}  // namespace

RacingLine::RacingLine(const Circuit& circuit, double margin) {
    const size_t count = size_t(circuit.centre.length() / kStep);
    const double limit = circuit.halfWidth - margin;
    // Stretched so that whole steps close the lap: a length of 1000 gives 41 of about 24.4.
    step_ = circuit.centre.length() / double(count);
    offsets_.assign(count, 0);

    std::vector<Station> stations;
    for (size_t i = 0; i < count; ++i) stations.push_back(circuit.centre.at(double(i) * step_));
    const auto point = [&](size_t i) { return stations[i % count].beside(offsets_[i % count]); };

    // Each point in turn slides across the road to where the line bends least.
    for (int round = 0; round < kRounds; ++round)
        for (size_t i = count; i < 2 * count; ++i) {
            // Counting from `count` keeps i - 2 from falling below zero in an unsigned index.
            const Vec near = (point(i - 1) + point(i + 1)) * 0.5;
            const Vec far = (point(i - 2) + point(i + 2)) * 0.5;
            // Without tautness this is (4 * near - far) / 3, where the squared bends that the
            // point takes part in add up to the least; tautness draws it back towards `near`.
            const Vec best = near + (near - far) * ((1 - kTautness) / 3);
            const Station& station = stations[i % count];
            offsets_[i % count] =
                std::clamp((best - station.point).dot(station.forward.right()), -limit, limit);
        }
}

double RacingLine::offsetAt(double along) const {
    const double index = wrap(along / step_, double(offsets_.size()));
    const size_t before = size_t(index);
    return std::lerp(offsets_[before % offsets_.size()], offsets_[(before + 1) % offsets_.size()],
                     index - double(before));
}

}  // namespace bake::tracks
