/*
 * Keeps the process's single engine and passes Java's calls on to it. The directories and the
 * engine may come in either order: each arrival calls `applyDirectories`, which acts once both are
 * present. Until the first `initialise` has built the engine, `running` gives null and the
 * forwarding functions drop their call.
 */
#include "host/jni/bridge.h"

#include <optional>

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/io/files.h"
#include "host/jni/jni_host.h"

namespace host::jni {
namespace {

struct Directories {
    std::string cache;
    std::string store;
    std::string package;
};

struct Bridge {
    JniHost host;
    std::optional<Directories> directories;
    std::optional<engine::Engine> engine;

    // A repeated `setDirectories` takes effect at once, as the engine is already there by then.
    void applyDirectories() {
        if (!engine || !directories) return;
        engine::files().setPackageDirectory(directories->package);
        engine::files().setWritablePath(directories->cache);
        engine::files().setStorePath(directories->store);
    }
};

/// Never destroyed: the process may end while Java still holds the library.
Bridge& bridge() {
    static Bridge* const instance = new Bridge;
    return *instance;
}

engine::Engine* running() {
    auto& engine = bridge().engine;
    return engine ? &*engine : nullptr;
}

}  // namespace

void setDirectories(const std::string& cache, const std::string& store,
                    const std::string& package) {
    bridge().directories = Directories{cache, store, package};
    bridge().applyDirectories();
}

void initialise(int width, int height) {
    Bridge& state = bridge();
    if (state.engine) {
        // A later call leaves the frame size alone, so its `width` and `height` are not used.
        if (engine::director().hasView()) state.engine->reloadGraphics();
        return;
    }
    state.engine.emplace(state.host);
    // Directories that came before the engine are applied here, ahead of `run`, so that the
    // application starts with its paths set.
    state.applyDirectories();
    engine::director().setFrameSize({float(width), float(height)});
    if (std::unique_ptr<engine::Application> application = makeApplication())
        state.engine->run(std::move(application));
}

void step(float dt) {
    if (engine::Engine* engine = running()) engine->step(dt);
}

void draw() {
    if (engine::Engine* engine = running()) engine->draw();
}

void touch(int phase, int id, float x, float y) {
    using engine::TouchPhase;
    // The position is the number Java sends, so the order must stay: 2 picks `Ended`.
    constexpr TouchPhase kPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended,
                                      TouchPhase::Cancelled};
    engine::Engine* engine = running();
    // The range is checked before the table is read; -1 or 4 drops the touch.
    if (!engine || phase < 0 || phase >= int(std::size(kPhases))) return;
    engine->touch(kPhases[phase], id, {x, y});
}

void backKey() {
    if (engine::Engine* engine = running()) engine->backKey();
}

void accelerate(float x, float y, float z) {
    if (engine::Engine* engine = running()) engine->accelerate({x, y, z});
}

void enterBackground() {
    if (engine::Engine* engine = running()) engine->enterBackground();
}

void enterForeground() {
    if (engine::Engine* engine = running()) engine->enterForeground();
}

}  // namespace host::jni
