#pragma once

#include "frw/res/manager.h"

/// Hears the device's back key, and raises `OnAndroidBackButton` for the race scene.
class BackButtonLayerGame : public frw::res::manager {
public:
    BackButtonLayerGame();

    void keyBackClicked() override;
};
