/*
 * Builds the mode choice in one go, with a title above buttons spaced 70 apart on the centre line
 * and a back key near the right edge, and leaves the panel hidden once it is built.
 */
#include "game/screens/menu/scene_menu_games.h"

SceneMenuGames::SceneMenuGames() : menuPopup("SceneMenuGames") {
    disableBackground();
    const bool wide = isWideScreen();
    const float top = wide ? 120 : 170;
    title_ = pixelSprite("Title", {.in = this, .at = {160, wide ? 70.0f : 120.0f}});
    arcade_ = make<ButtonArcade>();
    arcade_->position({160, top + 70});
    arcade_->push(this);
    attack_ = make<ButtonAttack>();
    attack_->position({160, top + 140});
    attack_->push(this);
    free_ = make<ButtonFree>();
    free_->position({160, top + 210});
    back_ = make<buttonBackGames>();
    back_->position({315 - back_->size().width / 2 * 4, back_->size().height * 4 + 25});
    back_->push(this);
    hideAtOnce();
}
