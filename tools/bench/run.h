#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

/// What a measuring run tells the program that started it, on its standard output: one figure a
/// line, as "name value". Its log goes to the standard error.
class Reporter {
public:
    void figure(std::string_view name, double value);
    /// The first frame is on the screen: the starter reads the time of this line.
    void firstFrame();
};

/// The figures of one run of this program in a process of its own.
struct Run {
    std::map<std::string, double, std::less<>> figures;
    /// From starting the process until it said that its first frame was shown.
    double firstFrame = 0;
    /// The most memory it held at once, in megabytes.
    double peakMemory = 0;

    /// Throws std::runtime_error when the run did not report it.
    double operator[](std::string_view name) const;
};

/// Runs this program again with `arguments` and waits for its end. Throws std::runtime_error when
/// it cannot start, or fails.
Run runSelf(const std::vector<std::string>& arguments);

}  // namespace bench
