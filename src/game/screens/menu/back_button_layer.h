#pragma once

#include "frw/res/manager.h"

/// Hears the device's back key, and raises `OnAndroidBackButton` for whoever decides what it does.
class BackButtonLayer : public frw::res::manager {
public:
    BackButtonLayer();
    void keyBackClicked() override;
};
