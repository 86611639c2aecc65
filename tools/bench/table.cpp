/*
 * Lays out measured rows as aligned text and judges each against its target. The printed verdict
 * and allMet share one test, `met`, so they cannot disagree.
 */
#include "bench/table.h"

#include <fmt/core.h>

#include <algorithm>

namespace bench {
namespace {

// Smaller is better, and a figure equal to its target meets it.
bool met(const Row& row) {
    return row.figure <= row.target;
}

std::string number(double value, const std::string& unit) {
    return unit.empty() ? fmt::format("{:.2f}", value) : fmt::format("{:.2f} {}", value, unit);
}

std::string targetOf(const Row& row) {
    const std::string plain = number(row.target, row.unit);
    return row.targetRule.empty() ? plain : fmt::format("{} ({})", plain, row.targetRule);
}

}  // namespace

std::string formatTable(const std::vector<Row>& rows) {
    // The starting widths are those of the headings "measure" and "target"; longer cells widen
    // their column.
    size_t measureWidth = 7, targetWidth = 6;
    for (const Row& row : rows) {
        measureWidth = std::max(measureWidth, row.measure.size());
        targetWidth = std::max(targetWidth, targetOf(row).size());
    }
    const auto line = [&](const std::string& measure, const std::string& figure,
                          const std::string& target, const std::string& floor,
                          const std::string& ratio, const std::string& verdict) {
        // Each nested {} takes its width from the argument after the text it pads, so the order of
        // arguments matters.
        return fmt::format("{:<{}}  {:>11}  {:<{}}  {:>11}  {:>7}  {}\n", measure, measureWidth,
                           figure, target, targetWidth, floor, ratio, verdict);
    };
    std::string table = line("measure", "figure", "target", "floor", "ratio", "");
    for (const Row& row : rows) {
        // A floor of 0 is still printed, but its ratio is "-" to avoid dividing by zero. Figure 6
        // over floor 4 gives "1.50".
        const bool ratio = row.floor && *row.floor > 0;
        table += line(row.measure, number(row.figure, row.unit), targetOf(row),
                      row.floor ? number(*row.floor, row.unit) : "-",
                      ratio ? fmt::format("{:.2f}", row.figure / *row.floor) : "-",
                      met(row) ? "met" : "MISSED");
    }
    return table;
}

// True when there are no rows.
bool allMet(const std::vector<Row>& rows) {
    return std::ranges::all_of(rows, met);
}

}  // namespace bench
