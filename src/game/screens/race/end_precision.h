#pragma once

#include "frw/callback/subscription.h"
#include "frw/message/listener.h"
#include "frw/message/registration.h"
#include "frw/res/menu_popup.h"
#include "game/screens/race/result_buttons.h"

class Player;

/// The result of a cone or chicken race: the hits against the target, and a gold cup for the
/// first success.
class EndPrecision : public frw::res::menuPopup, public frw::message::listener {
public:
    /// Hidden. The player may be null.
    explicit EndPrecision(Player* player);

    /// A success needs the target's hits before the time is up.
    void show(bool timeUp, float time, CallAction end = {});
    void hide(float time, CallAction end = {}, float delay = frw::res::kNoDelay) override;
    void onMessage(unsigned id, frw::message::parameters* params) override;

    const frw::res::font& resultLabel() const { return *result_; }
    const frw::res::font& countLabel() const { return *count_; }
    const frw::res::font& targetLabel() const { return *target_; }
    PixelButton& restartButton() const { return *buttons_.restart; }
    PixelButton& menuButton() const { return *buttons_.menu; }
    /// Whether the cup is in the popup.
    bool showsCup() const { return cup_->getManager() == this; }

protected:
    /// Puts up the gold cup with its stars, and records gold when the race has no cup yet.
    void celebrate();

    Player* player_;
    ResultButtons<buttonEndPrecisionRestart, buttonEndPrecisionMenu, buttonEndPrecisionFacebook>
        buttons_;
    Owned<frw::res::sprite> cup_;
    Owned<frw::res::font> result_;
    Owned<frw::res::font> count_;
    Owned<frw::res::font> target_;

private:
    int hits() const;

    frw::message::Registration registration_;
};

/// The result of an attack race: the best lap against the time to beat. In time-attack mode it
/// also opens the track's leaderboard after two seconds.
///
/// Its buttons reach the cone result's listener, which holds the name first.
class EndTimeAttack : public EndPrecision, public frw::callback::listener {
public:
    explicit EndTimeAttack(Player* player);

    void show(float time, CallAction end = {});
    void onCallback(frw::callback::manager* channel) override;

    /// Whether the leaderboard has been asked for.
    bool leaderboardShown() const { return state_ == State::Shown; }

private:
    enum class State { Idle, Waiting, Shown };

    float bestLap() const;

    float timer_ = 0;
    State state_ = State::Idle;
    frw::callback::Subscription beforeUpdate_;
};
