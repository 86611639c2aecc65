#include "engine/engine.h"

#include <cassert>

#include "engine/director.h"
#include "engine/input/layer_input.h"
#include "engine/io/files.h"
#include "engine/io/http_client.h"
#include "engine/render/animation.h"
#include "engine/render/bitmap_font.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/action.h"
#include "engine/scheduler.h"

namespace engine {

struct Engine::Services {
    Host& host;
    Files files;
    Renderer renderer;
    TextureCache textures;
    SpriteFrameCache spriteFrames;
    AnimationCache animations;
    BitmapFontCache bitmapFonts;
    TouchDispatcher touches;
    LayerInput layerInput;
    ActionRunner actions;
    Scheduler scheduler;
    HttpClient http;
    Director director;
};

namespace {

Engine* currentEngine = nullptr;
Engine::Services* current = nullptr;

}  // namespace

// clang-format off
Host& host() { return current->host; }
Files& files() { return current->files; }
Renderer& renderer() { return current->renderer; }
TextureCache& textureCache() { return current->textures; }
SpriteFrameCache& spriteFrameCache() { return current->spriteFrames; }
AnimationCache& animationCache() { return current->animations; }
BitmapFontCache& bitmapFontCache() { return current->bitmapFonts; }
TouchDispatcher& touchDispatcher() { return current->touches; }
LayerInput& layerInput() { return current->layerInput; }
ActionRunner& actionRunner() { return current->actions; }
Scheduler& scheduler() { return current->scheduler; }
HttpClient& httpClient() { return current->http; }
Director& director() { return current->director; }
// clang-format on

Engine::Engine(Host& host) : services_(std::make_unique<Services>(host)) {
    assert(!currentEngine);
    currentEngine = this;
    current = services_.get();
}

Engine::~Engine() {
    director().stop();
    application_.reset();
    services_.reset();
    current = nullptr;
    currentEngine = nullptr;
}

Engine* Engine::instance() {
    return currentEngine;
}

bool Engine::run(std::unique_ptr<Application> application) {
    application_ = std::move(application);
    return application_->applicationDidFinishLaunching();
}

void Engine::step(float dt) {
    httpClient().poll();
    director().step(dt);
}

void Engine::draw(Node* overlay) {
    renderer().drawFrame(director().getWinSize(), [&] {
        director().draw(renderer());
        if (overlay) overlay->visit(renderer());
    });
}

void Engine::reloadGraphics() {
    renderer().forgetContext();
}

void Engine::touch(TouchPhase phase, int id, Point view) {
    touchDispatcher().dispatch(phase, {id, view});
}

void Engine::backKey() {
    layerInput().backKey();
}

void Engine::accelerate(const Acceleration& acceleration) {
    layerInput().accelerate(acceleration);
}

void Engine::enterBackground() {
    if (application_) application_->applicationDidEnterBackground();
}

void Engine::enterForeground() {
    if (application_) application_->applicationWillEnterForeground();
}

}  // namespace engine
