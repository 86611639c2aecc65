#pragma once

#include <span>

namespace frw::math {

/// Picks a free slot of the caller's flags and marks it, so that choices do not repeat until few
/// remain.
class UnicRandom {
public:
    /// The slot, or -1. Once no more than a tenth are free all are freed again, unless
    /// `keepUntilEmpty` has the last ones used first; with `failWhenEmpty` too they never are.
    static int random(bool* used, int count, bool keepUntilEmpty = false,
                      bool failWhenEmpty = false);
    /// `random` on the flags of the last call, which must still exist, with both switches off.
    static int repeat();

    /// The two steps of `random`: whether there is a slot to be had, and the drawing.
    static bool check(bool keepUntilEmpty, bool failWhenEmpty);
    static int run();

private:
    static inline std::span<bool> used_;
    static inline int free_ = 0;
};

}  // namespace frw::math
