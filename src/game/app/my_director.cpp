#include "game/app/my_director.h"

#include "frw/file/manager.h"
#include "frw/game/achievements.h"
#include "frw/game/leaderboardsafe.h"
#include "frw/game/popupmanager.h"
#include "frw/message/manager.h"
#include "frw/platform/platform.h"
#include "frw/snd/manager.h"
#include "frw/text/manager.h"
#include "game/app/sound_table.h"
#include "game/data/game_data.h"
#include "game/data/my_achievements.h"

// The order matters: the screen's metrics come before any picture is made, the file manager
// before the sounds and the texts are read, and the sounds before the resource directory is set,
// which is why they have a folder of their own. The texts and the game's data come before the
// achievements, and the sign-in request goes out before the achievement store and the board
// store listen for its answer.
MyDirector::MyDirector(const char* name, const frw::core::SceneDefinition* table)
    : director(name, table) {
    frw::file::manager::initialize();
    frw::snd::manager::getInstance()->loadSoundSets(soundSetOgg);
    screen_ = std::make_unique<MyScreen>();
    assets_ = std::make_unique<MyAssets>();
    _instance = this;
    frw::text::manager::getInstance()->load(kTexts);
    GameData::initialize();
    frw::game::popupmanager::initialize();
    frw::platform::SocialSystem_FacebookAlloc();
    frw::platform::SocialSystem_Connect();
    // The store keeps itself as the achievements' instance until `finalize`.
    make<MyAchievements>();
    frw::platform::SystemiAD_init();
    frw::platform::SystemiAD_show();
    frw::game::leaderboardsafe::initialize();
}

MyDirector::~MyDirector() {
    frw::game::leaderboardsafe::finalize();
    frw::game::achievements::finalize();
    frw::game::popupmanager::finalize();
    GameData::finalize();
    frw::platform::SocialSystem_FacebookDealloc();
    frw::text::manager::destroy();
    frw::snd::manager::destroy();
    frw::file::manager::finalize();
    if (_instance == this) _instance = nullptr;
    screen_.reset();
    assets_.reset();
}

void MyDirector::onUpdate(float dt) {
    frw::snd::manager::getInstance()->update();
    frw::message::manager::getInstance()->onUpdate(dt);
    if (frw::game::achievements* store = frw::game::achievements::getInstance()) store->update(dt);
    frw::game::popupmanager::getInstance()->update(dt);
}
