/*
 * Pairs each scene's name with the address of its static creating function. `GameApplication`
 * hands the table to the director at launch.
 */
#include "game/app/scene_table.h"

#include "game/screens/bonus/scene_bonus.h"
#include "game/screens/editor/scene_custom_control.h"
#include "game/screens/editor/scene_test_touch.h"
#include "game/screens/menu/scene_menu.h"
#include "game/screens/race/scene_game.h"
#include "game/screens/startup/fake_scenes.h"
#include "game/screens/startup/scene_intro.h"
#include "game/screens/startup/scene_loading.h"
#include "game/screens/startup/scene_logo.h"

// A new scene needs a row before the empty one and a higher `kSceneCount`. With the count left as
// it was, the extra row does not compile; with the count raised but no row added, the array is
// simply filled up with one more empty row.
const frw::core::SceneDefinition sceneTable[kSceneCount + 1] = {
    {scene_names::kMenu, &SceneMenu::createit_},
    {scene_names::kGame, &SceneGame::createit_},
    {SceneFakeToGame::kName, &SceneFakeToGame::createit_},
    {SceneFakeToMenu::kName, &SceneFakeToMenu::createit_},
    {SceneFakeToBonus::kName, &SceneFakeToBonus::createit_},
    {SceneFakeToIntro::kName, &SceneFakeToIntro::createit_},
    {SceneFakeToButtonsEdit::kName, &SceneFakeToButtonsEdit::createit_},
    {scene_names::kCustomControl, &SceneCustomControl::createit_},
    {SceneLoading::kName, &SceneLoading::createit_},
    {SceneLogo::kName, &SceneLogo::createit_},
    {SceneIntro::kName, &SceneIntro::createit_},
    // No scene asks for the touch test; it is there for a developer to switch to.
    {"SceneTestTouch", &SceneTestTouch::createit_},
    {scene_names::kBonus, &SceneBonus::createit_},
    {},
};
