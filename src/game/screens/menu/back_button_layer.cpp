/*
 * Switches on key events for this layer and passes back clicks to the shared channel.
 */
#include "game/screens/menu/back_button_layer.h"

#include "frw/callback/manager.h"

BackButtonLayer::BackButtonLayer() : manager("Back button layer Android") {
    setKeypadEnabled(true);
}

void BackButtonLayer::keyBackClicked() {
    frw::callback::manager::OnAndroidBackButton()->run();
}
