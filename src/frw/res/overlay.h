#pragma once

#include "frw/res/element.h"

namespace frw::res {

/// Joins one of the engine's kinds of node to the framework's `element`.
template <class EngineNode>
class overlay : public EngineNode, public element {
public:
    /// These speak the element's units, not the engine's.
    Point getPosition() const override { return position(); }
    void setPosition(Point point) { position(point); }
    void setPosition(float x, float y) { position(x, y); }

protected:
    overlay(std::string_view name, OverlayKind kind)
        : element(static_cast<EngineNode&>(*this), name, kind) {}
};

}  // namespace frw::res
