#include "engine/base/object.h"

namespace engine {
namespace {

// A destructor may take and drop references to its own object without destroying it again.
constexpr int kBeingDestroyed = 1 << 30;

}  // namespace

Object::~Object() {
    if (alive_) *alive_ = false;
}

void Object::destroy() const {
    references_ = kBeingDestroyed;
    if (alive_) *alive_ = false;
    delete this;
}

std::shared_ptr<const bool> Object::aliveFlag() const {
    if (!alive_) alive_ = std::make_shared<bool>(references_ < kBeingDestroyed);
    return alive_;
}

}  // namespace engine
