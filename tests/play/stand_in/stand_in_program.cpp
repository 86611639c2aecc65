#include "drive/game.h"
#include "stand_in/stand_in_game.h"

// The program of the script tests plays the stand-in game.
std::unique_ptr<engine::Application> makeGameApplication() {
    return stand_in::makeApplication();
}
