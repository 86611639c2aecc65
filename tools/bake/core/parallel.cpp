#include "bake/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace bake {
namespace {

/// A build runs other jobs beside the baker, so it takes no more than a few cores.
constexpr unsigned kMostThreads = 8;

}  // namespace

void inParallel(size_t count, const std::function<void(size_t index)>& work) {
    std::vector<std::exception_ptr> errors(count);
    std::atomic<size_t> next = 0;
    const auto worker = [&] {
        for (size_t index; (index = next++) < count;) {
            try {
                work(index);
            } catch (...) {
                errors[index] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> threads;
        const unsigned threadCount =
            std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
        for (unsigned thread = 0; thread < threadCount; ++thread) threads.emplace_back(worker);
    }
    for (const std::exception_ptr& error : errors)
        if (error) std::rethrow_exception(error);
}

}  // namespace bake
