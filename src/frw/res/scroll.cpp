#include "frw/res/scroll.h"

#include <array>
#include <vector>

#include "frw/core/immortal.h"

namespace frw::res {

/// The followers of one kind, in the order they came. One that leaves only empties its slot, so
/// that leaving costs the same among thousands; the gaps are closed when they are the majority.
struct scroll::Registry {
    using All = std::array<Registry, 5>;

    static All& all() {
        static Immortal<All> registries;
        return registries.value;
    }

    static Registry& of(const element& follower) {
        switch (follower.kind()) {
            case OverlayKind::BitmapLabel: return all()[1];
            case OverlayKind::TrueTypeLabel: return all()[2];
            case OverlayKind::Quad: return all()[3];
            case OverlayKind::Progress: return all()[4];
            default: return all()[0];
        }
    }

    void closeGaps() {
        if (gaps * 2 <= slots.size()) return;
        std::erase(slots, nullptr);
        for (int slot = 0; element * follower : slots) follower->scrollSlot_ = slot++;
        gaps = 0;
    }

    std::vector<element*> slots;
    size_t gaps = 0;
};

void scroll::push(element* follower) {
    if (!follower || follower->scrolled()) return;
    Registry& registry = Registry::of(*follower);
    registry.closeGaps();
    follower->scrollSlot_ = static_cast<int>(registry.slots.size());
    registry.slots.push_back(follower);
}

void scroll::pop(element* follower) {
    if (!follower || !follower->scrolled()) return;
    Registry& registry = Registry::of(*follower);
    registry.slots[std::exchange(follower->scrollSlot_, -1)] = nullptr;
    ++registry.gaps;
}

void scroll::set(float x, float y) {
    _value = {x, y};
    update();
}

void scroll::update() {
    for (const Registry& registry : Registry::all())
        for (size_t i = 0; i < registry.slots.size(); ++i)
            if (element* follower = registry.slots[i]) follower->position(follower->position());
}

}  // namespace frw::res
