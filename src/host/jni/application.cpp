#include "game/app/game_application.h"
#include "host/jni/bridge.h"

namespace host::jni {

// The one place where the game joins the library: the first `initialise` launches it.
std::unique_ptr<engine::Application> makeApplication() {
    return std::make_unique<GameApplication>();
}

}  // namespace host::jni
