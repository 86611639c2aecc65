#pragma once

#include "frw/callback/subscription.h"
#include "frw/res/font.h"
#include "frw/res/menu_popup.h"
#include "frw/res/owned.h"
#include "frw/res/quad.h"
#include "frw/res/sprite.h"
#include "game/data/car_properties.h"

/// Tells why the chosen car cannot race, over a half-dark screen, until a tap closes it.
class CarMessage : public frw::res::manager, public frw::callback::listener {
public:
    /// Its fade has ended: a tap may close it.
    void showed();
    /// Its closing fade has ended: the scene may let it go.
    void hiddend() { hidden_ = true; }
    bool isHidden() const { return hidden_; }
    bool isShown() const { return shown_; }

    void onCallback(frw::callback::manager* channel) override;

protected:
    /// `text` is a format of the number.
    CarMessage(int text, int value, bool withIcon);

private:
    Owned<frw::res::quad> background_;
    Owned<frw::res::sprite> panel_;
    Owned<frw::res::sprite> icon_;
    Owned<frw::res::font> label_;
    frw::callback::Subscription taps_;
    bool shown_ = false;
    bool hidden_ = false;
};

/// The car is locked: it names the gold cups it needs.
class MessageCharacterNotAvailable : public CarMessage {
public:
    explicit MessageCharacterNotAvailable(int goldsNeeded);
};

/// The chosen race does not admit the car.
class MessageCharacterNotAvailableForRace : public CarMessage {
public:
    explicit MessageCharacterNotAvailableForRace(int value);
};

/// Announces a car that the player's gold cups have unlocked: its padlock spins away.
class MessageCharacterUnlock : public frw::res::menuPopup {
public:
    explicit MessageCharacterUnlock(const CarProperties* car);

    void show(float time, CallAction callback = {}, float delay = frw::res::kNoDelay) override;
    /// With a positive time the padlock goes at once.
    void hide(float time, CallAction callback = {}, float delay = frw::res::kNoDelay) override;
    /// Starts the padlock's flight.
    void unlock();
    void unlocked() { unlockFinished_ = true; }
    bool isUnlocked() const { return unlockFinished_; }

private:
    Owned<frw::res::font> name_;
    Owned<frw::res::font> requirement_;
    Owned<frw::res::sprite> skin_;
    Owned<frw::res::sprite> underSkin_;
    Owned<frw::res::sprite> pilot_;
    Owned<frw::res::quad> lockBackground_;
    Owned<frw::res::sprite> lock_;
    bool unlockFinished_ = false;
};
