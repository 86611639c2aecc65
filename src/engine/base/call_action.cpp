#include "engine/base/call_action.h"

namespace engine {

CallAction::CallAction(Object& target, std::function<void()> call)
    : call_([target = WeakRef<Object>(&target), call = std::move(call)] {
          if (const Ref<Object> held = target.lock()) call();
      }) {}

void CallAction::execute() const {
    if (const std::function<void()> copy = call_) copy();
}

}  // namespace engine
