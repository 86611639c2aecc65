#pragma once

#include <string>
#include <string_view>

#include "frw/core/types.h"

inline constexpr float kPriorityMax = 10000;
inline constexpr float kPriorityHigh = 2000;
inline constexpr float kPriorityNormal = 1000;
inline constexpr float kPriorityLow = 0;

namespace frw::res {

class manager;

enum class OverlayKind {
    None = -1,  ///< also every manager
    Sprite,
    Quad,
    TrueTypeLabel,
    BitmapLabel,
    Progress,
    GlyphFont,
    Emitter,
    Batch,
    Button,
};

/// Whatever a layer manager can hold: an on-screen element, or a batch of sprites.
class overlaybase {
public:
    overlaybase(const overlaybase&) = delete;
    overlaybase& operator=(const overlaybase&) = delete;
    virtual ~overlaybase() = default;

    OverlayKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    /// Null unless it is in a manager.
    manager* getManager() const { return manager_.get(); }

    /// The drawing order: higher covers lower, and among equals later covers earlier.
    int priority() const { return priority_; }
    virtual void priority(int z) { priority_ = z; }

    /// It has just been given a manager, or is about to lose it.
    virtual void onPush() {}
    virtual void onPop() {}

protected:
    overlaybase(std::string_view name, OverlayKind kind) : name_(name), kind_(kind) {}

    std::string name_;
    OverlayKind kind_;

private:
    friend class manager;

    int priority_ = static_cast<int>(kPriorityNormal);
    WeakRef<manager> manager_;
};

}  // namespace frw::res
