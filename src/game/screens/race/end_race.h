#pragma once

#include "frw/callback/listener.h"
#include "frw/res/menu_popup.h"
#include "game/race/widgets/elements.h"

/// The player's cup, or place, in a band across the screen, for the first seconds after the
/// finish.
class EndRace : public frw::res::menuPopup, public frw::callback::listener {
public:
    /// Of the race's player. Hidden.
    EndRace();

    void show();
    void onCallback(frw::callback::manager* /*channel*/) override {}

    /// Null when the player won no cup, or finished second of two.
    const frw::res::sprite* cup() const { return cup_.get(); }
    /// Null when there is a cup.
    const frw::res::font* placeLabel() const { return place_.get(); }

private:
    void skinArrived();
    void cupShowed();

    int placeIndex_ = 0;
    Owned<frw::res::font> title_;
    Owned<frw::res::font> place_;
    Owned<frw::res::sprite> cup_;
    Owned<frw::res::quad> band_;
};
