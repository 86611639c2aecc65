#pragma once

#include "frw/res/menu_popup.h"
#include "frw/res/owned.h"
#include "game/screens/menu/menu_buttons.h"

/// The choice of mode: arcade or time attack. Free race is built, but never offered.
class SceneMenuGames : public frw::res::menuPopup {
public:
    SceneMenuGames();

    ButtonArcade& arcade() const { return *arcade_; }
    ButtonAttack& attack() const { return *attack_; }
    buttonBackGames& back() const { return *back_; }

private:
    Owned<frw::res::sprite> title_;
    Owned<ButtonArcade> arcade_;
    Owned<ButtonAttack> attack_;
    Owned<ButtonFree> free_;
    Owned<buttonBackGames> back_;
};
