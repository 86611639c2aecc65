#include "host/jni/bridge.h"

namespace host::jni {

// The one place where the game joins the library: return its application here, and the first
// `initialise` launches it. Until then the engine runs with no application and no scene.
std::unique_ptr<engine::Application> makeApplication() {
    return nullptr;
}

}  // namespace host::jni
