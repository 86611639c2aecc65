/*
 * Ties the engine's life-cycle calls to the director: launch sets the frame interval, creates the
 * director and queues the first scene, and later calls reach it through `MyDirector::_instance`.
 */
#include "game/app/game_application.h"

#include "engine/director.h"
#include "game/app/my_director.h"
#include "game/app/scene_table.h"

GameApplication::~GameApplication() {
    // The instance is null if launch never ran, and then there is nothing to destroy.
    if (MyDirector::_instance) frw::core::director::destroy();
}

bool GameApplication::applicationDidFinishLaunching() {
    engine::director().setAnimationInterval(kFrameInterval);
    frw::core::director::create(make<MyDirector>(MyDirector::kName, sceneTable));
    // No scene runs yet, so the logo starts at once.
    frw::core::director::getInstance()->setNextScene(
        kFirstScene, frw::core::director::TransitionType::None, 1.0f);
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    if (MyDirector::_instance) MyDirector::_instance->Pause();
}

void GameApplication::applicationWillEnterForeground() {
    if (MyDirector::_instance) MyDirector::_instance->Resume();
}
