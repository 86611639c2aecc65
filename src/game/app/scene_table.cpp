#include "game/app/scene_table.h"

#include "game/screens/race/scene_game.h"
#include "game/screens/startup/fake_scenes.h"
#include "game/screens/startup/scene_intro.h"
#include "game/screens/startup/scene_loading.h"
#include "game/screens/startup/scene_logo.h"

// A row whose factory is still null names a scene that the game does not have yet: the director
// treats a request for it as one for an unknown name, and the scene before it stays.
// TODO(menu, editor, bonus scenes): include "game/screens/menu/scene_menu.h",
// "game/screens/editor/scene_custom_control.h",
// "game/screens/editor/scene_test_touch.h" and "game/screens/bonus/scene_bonus.h", and give
// their rows &SceneMenu::createit_, &SceneCustomControl::createit_,
// &SceneTestTouch::createit_ and &SceneBonus::createit_.
const frw::core::SceneDefinition sceneTable[kSceneCount + 1] = {
    {scene_names::kMenu, nullptr},
    {scene_names::kGame, &SceneGame::createit_},
    {SceneFakeToGame::kName, &SceneFakeToGame::createit_},
    {SceneFakeToMenu::kName, &SceneFakeToMenu::createit_},
    {SceneFakeToBonus::kName, &SceneFakeToBonus::createit_},
    {SceneFakeToIntro::kName, &SceneFakeToIntro::createit_},
    {SceneFakeToButtonsEdit::kName, &SceneFakeToButtonsEdit::createit_},
    {scene_names::kCustomControl, nullptr},
    {SceneLoading::kName, &SceneLoading::createit_},
    {SceneLogo::kName, &SceneLogo::createit_},
    {SceneIntro::kName, &SceneIntro::createit_},
    // No scene asks for the touch test; it is there for a developer to switch to.
    {"SceneTestTouch", nullptr},
    {scene_names::kBonus, nullptr},
    {},
};
