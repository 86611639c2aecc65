/*
 * Wraps getenv, copying the name because a string_view need not end in the zero that getenv relies
 * on.
 */
#include "host/desktop/environment.h"

#include <cstdlib>

namespace desktop {

Environment processEnvironment() {
    return [](std::string_view name) {
        const char* value = std::getenv(std::string(name).c_str());
        return std::string(value ? value : "");
    };
}

}  // namespace desktop
