/*
 * Switches on key events for the layer and passes each back key press to the Android back button
 * channel.
 */
#include "game/screens/race/back_button_layer_game.h"

#include "frw/callback/manager.h"

BackButtonLayerGame::BackButtonLayerGame() : manager("Back button layer Android") {
    setKeypadEnabled(true);
}

void BackButtonLayerGame::keyBackClicked() {
    frw::callback::manager::OnAndroidBackButton()->run();
}
