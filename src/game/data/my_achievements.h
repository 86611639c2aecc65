#pragma once

// The game's achievements on the framework's store. The store keeps the progress, notices what is
// complete, shows the banner and submits; the game counts its feats with `MyAchievements::record`.
#include "frw/game/achievements.h"
#include "game/data/achievement_table.h"

class MyAchievements : public frw::game::achievements {
public:
    /// Becomes the instance. The director makes one at start-up, and it lives for the whole run.
    MyAchievements();

    /// Null before the first is made, and after `finalize`.
    static MyAchievements* getInstance();
    static void finalize() { frw::game::achievements::finalize(); }
    /// One more of the feat, for each achievement that counts it. Nothing without an instance.
    static void record(Feat feat);

protected:
    /// The jingle, over paused music.
    void onSoundUnlock() override;
    void onShowedAchievement() override;
    void onSocialLeaderboardReportError(frw::file::StreamFile*) override {}
    /// The music was paused with the jingle.
    void pauseMusic() override {}
};
