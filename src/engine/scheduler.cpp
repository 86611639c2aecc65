/*
 * Keeps the requested calls in one list and makes the due ones in `update`. An entry that is over
 * merely loses its owner and is removed after the walk, so calls may schedule and unschedule
 * meanwhile.
 */
#include "engine/scheduler.h"

namespace engine {

void Scheduler::everyFrame(Object& owner, std::function<void(float)> call) {
    entries_.push_back(std::make_unique<Entry>(Entry{&owner, std::move(call), true, 0}));
}

void Scheduler::once(Object& owner, float delay, std::function<void()> call) {
    auto timed = [call = std::move(call)](float) { call(); };
    entries_.push_back(std::make_unique<Entry>(Entry{&owner, std::move(timed), false, delay}));
}

void Scheduler::unschedule(const Object& owner) {
    for (const auto& entry : entries_)
        if (entry->owner.get() == &owner) entry->owner = {};
}

void Scheduler::update(float dt) {
    // By index, and only those there are now: a call may ask for more.
    for (size_t i = 0, count = entries_.size(); i < count; ++i) {
        // The reference survives growth of the list, since entries are held by pointer.
        Entry& entry = *entries_[i];
        // Keeps the owner alive during its own call.
        const Ref<Object> owner = entry.owner.lock();
        if (!owner) continue;
        if (!entry.repeats) {
            // A delay of 0.5 with steps of 0.2 runs out in the third.
            if ((entry.delay -= dt) > 0) continue;
            entry.owner = {};
        }
        entry.call(dt);
    }
    std::erase_if(entries_, [](const auto& entry) { return !entry->owner.get(); });
}

}  // namespace engine
