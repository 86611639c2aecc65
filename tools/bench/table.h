#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench {

/// One measure beside what it should reach and what the floor did.
struct Row {
    std::string measure;
    double figure = 0;
    std::string unit;
    /// The most that the figure may be.
    double target = 0;
    /// How the target was set, when it is not a plain number: "4 x floor".
    std::string targetRule;
    /// The floor's own figure of the same kind, if it has one.
    std::optional<double> floor;
};

/// The rows under a heading, each with its verdict; figures to two decimals.
std::string formatTable(const std::vector<Row>& rows);

/// Whether every row reached its target.
bool allMet(const std::vector<Row>& rows);

}  // namespace bench
