/*
 * Takes elapsed times, picks percentiles from a sorted copy of the samples, and reads this
 * process's memory from Linux's /proc.
 */
#include "bench/samples.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

namespace bench {

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Samples::percentile(double share) const {
    if (values_.empty()) return 0;
    std::vector<double> sorted = values_;
    std::ranges::sort(sorted);
    // Of ten samples, 0.5 gives rank 5 and 0.99 gives rank 10; share 0 gives rank 0, which the
    // clamp lifts to 1.
    const auto rank = static_cast<size_t>(std::ceil(share * double(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

Memory processMemory() {
    Memory memory;
    std::ifstream status("/proc/self/status");
    std::string key;
    double kilobytes = 0;
    // Lines such as "VmRSS:   123456 kB".
    while (status >> key) {
        if (key == "VmRSS:" && status >> kilobytes) memory.resident = kilobytes / 1024;
        if (key == "VmHWM:" && status >> kilobytes) memory.peak = kilobytes / 1024;
        // Skips the rest of the line, so that the next word read is a key.
        status.ignore(256, '\n');
    }
    return memory;
}

}  // namespace bench
