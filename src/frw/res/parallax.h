#pragma once

#include <map>
#include <memory>
#include <string>

#include "frw/res/sprite.h"

namespace frw::res {

class manager;

/// One endless background: two copies of a screen-sized frame, one a screen behind the other,
/// moving at a steady speed along one axis. Vertical ones leapfrog, so that they never run out.
class parallaxnode {
public:
    /// Exactly one of the speeds must be other than 0.
    parallaxnode(manager& owner, std::string_view frameName, int priority, float speedX,
                 float speedY);

    void speed(float x, float y) { speed_ = {x, y}; }
    void alpha(float value);
    void update(float dt);

    sprite* first() const { return first_.get(); }
    sprite* second() const { return second_.get(); }
    Point position() const { return position_; }

private:
    /// Where the second copy stands from the first.
    Point behind() const;

    Point speed_;
    Owned<sprite> first_;
    Owned<sprite> second_;
    Point position_;
};

/// Named endless backgrounds, whose sprites live in one manager. Its owner updates it.
class parallax {
public:
    parallax(manager& owner, std::string_view name);
    virtual ~parallax() = default;

    /// A name that is taken keeps its layer, and the new one is not made.
    parallaxnode* insert(const std::string& name, std::string_view frameName, int priority,
                         float speedX, float speedY);
    parallaxnode* find(const std::string& name) const;

    void speed(float x, float y);
    void alpha(float value);
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    virtual void update(float dt);

private:
    std::map<std::string, std::unique_ptr<parallaxnode>, std::less<>> layers_;
    bool paused_ = false;
    manager& manager_;
};

}  // namespace frw::res
