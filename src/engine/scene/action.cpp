/*
 * Implements the actions and the runner that steps them. A step that returns true ends its action,
 * and Sequence uses that answer to move on to its second one.
 */
#include "engine/scene/action.h"

#include <algorithm>

#include "engine/scene/sprite.h"

namespace engine {
namespace {

class Animate : public Action {
public:
    Animate(Animation animation, Repeat repeat)
        : frames_(std::move(animation.frames)), repeat_(repeat) {
        for (const Animation::Frame& frame : frames_) duration_ += frame.seconds;
    }

    bool step(Node& node, float dt) override {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || frames_.empty()) return true;
        elapsed_ += dt;
        // Wrapping keeps the time small however long the loop runs; a duration of 0 would make
        // fmod return NaN.
        if (repeat_ == Repeat::Forever && duration_ > 0) elapsed_ = std::fmod(elapsed_, duration_);
        sprite->setDisplayFrame(frameAt(elapsed_));
        return repeat_ == Repeat::Once && elapsed_ >= duration_;
    }

private:
    // With frames of 0.5 and 0.25 seconds, a time of 0.5 already shows the second, and 0.75 or
    // later falls through to the last. The list must not be empty.
    SpriteFrame& frameAt(float time) const {
        for (const Animation::Frame& frame : frames_)
            if ((time -= frame.seconds) < 0) return *frame.frame;
        return *frames_.back().frame;
    }

    std::vector<Animation::Frame> frames_;
    Repeat repeat_;
    float duration_ = 0;
    float elapsed_ = 0;
};

class Call : public Action {
public:
    explicit Call(CallAction callback) : callback_(std::move(callback)) {}

    bool step(Node&, float) override {
        callback_.execute();
        return true;
    }

private:
    CallAction callback_;
};

class Sequence : public Action {
public:
    Sequence(std::unique_ptr<Action> first, std::unique_ptr<Action> second)
        : first_(std::move(first)), second_(std::move(second)) {}

    bool step(Node& node, float dt) override {
        if (!first_) return second_->step(node, dt);
        if (!first_->step(node, dt)) return false;
        // An empty first_ also marks that the second action has taken over.
        first_.reset();
        // The second action starts at time 0, whatever the first left over of dt.
        return second_->step(node, 0);
    }

private:
    std::unique_ptr<Action> first_;
    std::unique_ptr<Action> second_;
};

}  // namespace

std::unique_ptr<Action> animate(Animation animation, Repeat repeat) {
    return std::make_unique<Animate>(std::move(animation), repeat);
}

std::unique_ptr<Action> call(CallAction callback) {
    return std::make_unique<Call>(std::move(callback));
}

std::unique_ptr<Action> sequence(std::unique_ptr<Action> first, std::unique_ptr<Action> second) {
    return std::make_unique<Sequence>(std::move(first), std::move(second));
}

void ActionRunner::watch(Node& node) {
    // A node listed twice would be stepped twice in each update.
    if (std::ranges::count(nodes_, &node, &WeakRef<Node>::get) == 0) nodes_.push_back(&node);
}

void ActionRunner::update(float dt) {
    // An action may call watch and so move the vector, hence indices rather than iterators. Nodes
    // added meanwhile wait for the next update, and the locked reference keeps a node alive
    // through its own step.
    for (size_t i = 0, count = nodes_.size(); i < count; ++i)
        if (const Ref<Node> node = nodes_[i].lock(); node && node->isRunning())
            node->stepActions(dt);
    std::erase_if(nodes_, [](const WeakRef<Node>& node) {
        return !node.get() || node.get()->numberOfRunningActions() == 0;
    });
}

}  // namespace engine
