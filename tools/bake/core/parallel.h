#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `work(index)` for every index below `count` on a few threads, each taking the next index
/// as it goes, so that a long job does not hold up the short ones behind it. Once all are done,
/// the exception of the lowest index that threw, if any, is thrown again.
void inParallel(size_t count, const std::function<void(size_t index)>& work);

}  // namespace bake
