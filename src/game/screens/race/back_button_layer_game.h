#pragma once

#include "game/screens/menu/back_button_layer.h"

/// The race scene's own hearing of the back key, which pauses the race.
class BackButtonLayerGame : public BackButtonLayer {};
