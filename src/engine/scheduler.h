#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/object.h"

namespace engine {

/// Makes calls for their owners, in the order they were asked for, before the scenes are updated.
/// An owner need not be in a scene. It is not kept alive, and its calls end when it goes.
class Scheduler {
public:
    void everyFrame(Object& owner, std::function<void(float dt)> call);
    /// Calls in the first step by which `delay` seconds have been stepped.
    void once(Object& owner, float delay, std::function<void()> call);
    void unschedule(const Object& owner);

    void update(float dt);

private:
    struct Entry {
        WeakRef<Object> owner;  // emptied when the entry is over
        std::function<void(float)> call;
        bool repeats;
        float delay;
    };

    std::vector<std::unique_ptr<Entry>> entries_;
};

Scheduler& scheduler();

}  // namespace engine
