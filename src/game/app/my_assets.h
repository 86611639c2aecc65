#pragma once

#include "frw/assets/manager.h"

/// The pictures that every scene takes its frames from: the resource directory "iphone" and the
/// game's three sprite sheets, loaded for the life of the process.
class MyAssets : public frw::assets::manager {
public:
    MyAssets();
    ~MyAssets() override;

    static constexpr const char* kResourceDirectory = "iphone";
    static constexpr const char* kSheets[] = {"vexoria_game.plist", "vexoria_bonus.plist",
                                              "vexoria_menugames.plist"};
};
