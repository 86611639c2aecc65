#pragma once

#include "game/race/display/game_gui.h"

/// The display of a cone or chicken race: a countdown, and the hits against the target.
class GameGuiPrecision : public GameGui {
public:
    GameGuiPrecision();

    /// Shows the time that is left, whatever its sign.
    void setTimer(float seconds) override;
    void setConi(int hits, int placed);
    const frw::res::font& count() const { return *countLabel_; }

private:
    Owned<frw::res::font> countLabel_;
};
