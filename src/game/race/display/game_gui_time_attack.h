#pragma once

#include "game/race/display/game_gui.h"

/// The display of timed laps: the time to beat, and after each lap the gap to it.
class GameGuiTimeAttack : public GameGui {
public:
    GameGuiTimeAttack();

    void update(float dt) override;
    void setLap(int lap) override;
    /// The time to beat. In time-attack mode the world record stays instead.
    void setBestLap(float seconds);
    /// Shows the gap of a finished lap in place of the clock, for two seconds.
    void setLapTime(float seconds);
    const frw::res::font& lapTime() const { return *lapTimeLabel_; }
    const frw::res::font& bestLap() const { return *bestLapLabel_; }

private:
    void showWorldRecord();
    void showGap(bool shown);

    float bestLap_ = 0;
    float deltaTimer_ = 0;
    Owned<frw::res::quad> targetBar_;
    Owned<frw::res::font> bestLapLabel_;
    Owned<frw::res::font> lapTimeLabel_;
};
