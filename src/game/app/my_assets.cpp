/*
 * Sets the resource directory first, then adds each sprite sheet in the order of `kSheets`.
 */
#include "game/app/my_assets.h"

#include "frw/file/manager.h"
#include "frw/res/manager.h"

MyAssets::MyAssets() {
    frw::file::manager::setResourceDirectory(kResourceDirectory);
    for (const char* sheet : kSheets) frw::res::manager::addSpriteDataSheet(sheet);
}

MyAssets::~MyAssets() = default;
