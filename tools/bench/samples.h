#pragma once

#include <chrono>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

/// Milliseconds from `start` until now.
double millisecondsSince(Clock::time_point start);

/// Measurements of one kind, in the order they were taken.
class Samples {
public:
    void add(double value) { values_.push_back(value); }
    bool empty() const { return values_.empty(); }
    size_t size() const { return values_.size(); }

    /// The value that `share` (0 to 1) of the samples do not exceed, by the nearest rank; 0 when
    /// there are none.
    double percentile(double share) const;
    double median() const { return percentile(0.5); }
    double largest() const { return percentile(1); }

private:
    std::vector<double> values_;
};

/// Times a call in milliseconds.
template <class Work>
double timed(Work&& work) {
    const Clock::time_point start = Clock::now();
    work();
    return millisecondsSince(start);
}

/// This process's memory, in megabytes.
struct Memory {
    double resident = 0;
    /// The most it has been resident at once.
    double peak = 0;
};
Memory processMemory();

}  // namespace bench
