/*
 * Turns .circuit files into circuits by taking lines out of a shared list, keyword by keyword. The
 * single lines and the bends go first, then the bumps, which need the finished centre line and
 * road width to be placed. Whatever remains becomes the scenery, so a new keyword must be taken
 * before that step.
 */
#include "bake/tracks/circuit.h"

#include <fmt/core.h>

#include <algorithm>

namespace bake::tracks {
namespace {

/// Removes the lines that begin with one of the keywords, and returns them in order.
std::vector<Line> takeAll(std::vector<Line>& lines, std::initializer_list<std::string_view> keys) {
    // Both parts keep their order, and the matching lines end up at the back.
    const auto taken = std::ranges::stable_partition(
        lines, [&](const Line& line) { return std::ranges::count(keys, line.word(0)) == 0; });
    // Copied before the erase, which invalidates the range.
    std::vector<Line> result(taken.begin(), taken.end());
    lines.erase(taken.begin(), taken.end());
    return result;
}

Line takeOne(std::vector<Line>& lines, std::string_view key, const std::filesystem::path& file) {
    const std::vector<Line> found = takeAll(lines, {key});
    // There is no line to blame, so the error points at the top of the file.
    if (found.empty()) throw SourceError(file, 1, fmt::format("a circuit needs a '{}' line", key));
    if (found.size() > 1) found[1].fail(fmt::format("a circuit has only one '{}' line", key));
    return found.front();
}

std::vector<Bend> takeBends(std::vector<Line>& lines, const Line& header) {
    std::vector<Bend> bends;
    // Both keywords are taken in one go, because the order of the lines is the order of the bends
    // round the circuit.
    for (const Line& line : takeAll(lines, {"left", "right"}))
        bends.push_back({pointAt(line, 1), line.decimal(3), line.word(0) == "left" ? -1 : 1, line});
    if (bends.size() < 2) header.fail("a circuit needs at least two bends");
    return bends;
}

}  // namespace

Terrain Circuit::terrainAtOffset(double offset) const {
    // An edge belongs to the zone outside it: with a half width of 40 and a verge of 20, an offset
    // of 40 is verge and 60 is wall.
    if (std::abs(offset) < halfWidth) return Terrain::Road;
    return std::abs(offset) < reach() ? Terrain::Verge : Terrain::Wall;
}

Circuit readCircuit(const std::filesystem::path& file) {
    std::vector<Line> lines = readSource(file);
    const Line header = takeOne(lines, "circuit", file);
    Circuit circuit{.header = header,
                    .number = header.integer(1),
                    .name = header.word(2),
                    .theme = takeOne(lines, "theme", file),
                    .halfWidth = takeOne(lines, "road", file).decimal(1) / 2,
                    .verge = takeOne(lines, "verge", file).decimal(1),
                    .centre = CentreLine(takeBends(lines, header))};
    for (const Line& line : takeAll(lines, {"bump"})) {
        if (circuit.terrainAt(pointAt(line, 1)) != Terrain::Road) line.fail("that is off the road");
        circuit.bumps.push_back(circuit.centre.locate(pointAt(line, 1)).along);
    }
    circuit.scenery = std::move(lines);
    return circuit;
}

std::vector<Circuit> readCircuits(const std::filesystem::path& content) {
    std::vector<Circuit> circuits;
    for (const auto& file : findSources(content / "tracks", ".circuit")) {
        Circuit circuit = readCircuit(file);
        // The list holds the files read so far, so the later of two equal numbers is reported.
        if (std::ranges::count(circuits, circuit.number, &Circuit::number) > 0)
            circuit.header.fail("another circuit has that number");
        circuits.push_back(std::move(circuit));
    }
    return circuits;
}

Vec pointAt(const Line& line, size_t index) {
    return {line.decimal(index), line.decimal(index + 1)};
}

std::vector<Vec> pointsFrom(const Line& line, size_t first) {
    // A point uses two words, hence the step of 2.
    return readEach(
        line, first, [&](size_t index) { return pointAt(line, index); }, 2);
}

}  // namespace bake::tracks
