/*
 * Draws slots without repeats by marking flags that the caller owns. `random` keeps a view of
 * them, `check` counts the free ones and may free all, and `run` draws and marks.
 */
#include "frw/math/unic_random.h"

#include <algorithm>

#include "frw/math/random.h"

namespace frw::math {

int UnicRandom::random(bool* used, int count, bool keepUntilEmpty, bool failWhenEmpty) {
    if (count <= 0) return -1;
    used_ = {used, static_cast<size_t>(count)};
    return check(keepUntilEmpty, failWhenEmpty) ? run() : -1;
}

int UnicRandom::repeat() {
    return random(used_.data(), static_cast<int>(used_.size()));
}

bool UnicRandom::check(bool keepUntilEmpty, bool failWhenEmpty) {
    free_ = static_cast<int>(std::ranges::count(used_, false));
    // Of 20 slots, 3 free ones are enough but 2 are not. Below 10 slots the tenth rounds to 0, so
    // one free slot will do.
    if (free_ > std::ssize(used_) / 10 || (keepUntilEmpty && free_ > 0)) return true;
    if (keepUntilEmpty && failWhenEmpty) return false;
    std::ranges::fill(used_, false);
    return true;
}

int UnicRandom::run() {
    // Without a free slot the loop below would not end.
    if (std::ranges::count(used_, false) == 0) return -1;
    const auto count = static_cast<int>(used_.size());
    const auto draw = [count] {
        math::random::Seek();
        return math::random::Range(0, count * 1000 - 1) / 1000;
    };
    // Drawing again is fair, but slow once most slots are taken.
    int slot = draw();
    while (used_[slot]) slot = free_ > count / 2 ? draw() : (slot + 1) % count;
    used_[slot] = true;
    return slot;
}

}  // namespace frw::math
