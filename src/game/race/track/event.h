#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "frw/core/types.h"

class Bonus;

/// A keyed rectangle of a track: a bump, or a place for pickups or hazards.
class Event : public engine::Object {
public:
    Event(std::string key, Rect rect) : key(std::move(key)), rect(rect) {}

    bool keyContains(std::string_view text) const { return key.find(text) != std::string::npos; }
    bool isFree() const { return item.get() == nullptr; }

    const std::string key;
    /// In world units.
    const Rect rect;
    /// The item that lies here. An item enters itself, and either of the two may go first.
    WeakRef<Bonus> item;
};
