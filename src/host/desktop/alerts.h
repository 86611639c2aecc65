#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "engine/scene/bitmap_label.h"

namespace desktop {

struct Alert {
    std::string title;
    std::string message;
};

/// The alert boxes that are open, the oldest in front. Opening one returns at once; the player
/// closes them one by one.
class Alerts {
public:
    void open(Alert alert) { open_.push_back(std::move(alert)); }
    bool empty() const { return open_.empty(); }
    const Alert& front() const { return open_.front(); }
    void closeFront() {
        open_.pop_front();
        ++closed_;
    }
    /// How many have been closed: the front alert is a new one when this has changed.
    uint64_t closed() const { return closed_; }

private:
    std::deque<Alert> open_;
    uint64_t closed_ = 0;
};

/// Draws the front alert box, if there is one, over the whole surface. It is in no scene: the
/// host hands it to the engine to draw on top of the game.
class AlertBox : public engine::Node {
public:
    explicit AlertBox(const Alerts& alerts) : alerts_(alerts) {}

    /// Catches up with the alerts; call it before each frame is drawn.
    void refresh();

protected:
    void draw(engine::Renderer& renderer, const engine::Transform& toScreen) override;

private:
    void build(const Alert& alert);

    const Alerts& alerts_;
    std::optional<uint64_t> shown_;  // the closed count when the box was built
    engine::Rect panel_;
    engine::Ref<engine::BitmapLabel> title_;
    engine::Ref<engine::BitmapLabel> message_;
    engine::Ref<engine::BitmapLabel> hint_;
};

}  // namespace desktop
