#include "host/desktop/platform.h"

#include "engine/director.h"
#include "engine/io/files.h"

namespace desktop {

Platform::Platform(const Setup& setup) : host_(setup.language), engine_(host_) {
    engine::Files& files = engine::files();
    files.setPackageDirectory(setup.locations.package.string());
    files.setWritablePath(setup.locations.cache());
    files.setStorePath(setup.locations.store());
    engine::director().setFrameSize(setup.surface);
}

}  // namespace desktop
