#include "drive/game.h"
#include "game/app/game_application.h"

// The one place where the game joins the program.
std::unique_ptr<engine::Application> makeGameApplication() {
    return std::make_unique<GameApplication>();
}
