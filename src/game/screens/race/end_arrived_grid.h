#pragma once

#include <vector>

#include "frw/message/listener.h"
#include "frw/message/registration.h"
#include "frw/res/menu_popup.h"
#include "game/screens/race/result_buttons.h"

class BaseCar;

/// One row of the standings: the place, the driver's face and the car's name over a dark band.
class ArrivedGrid : public frw::res::quad {
public:
    /// An empty row shows its number alone. `number` counts from 1.
    ArrivedGrid(frw::res::menuPopup& popup, const BaseCar* car, int number);

    using quad::position;
    void position(Point point) override;
    void update(float dt) override;

    const frw::res::font& numberLabel() const { return *number_; }
    const frw::res::font& nameLabel() const { return *name_; }
    /// Null in an empty row.
    const frw::res::sprite* icon() const { return icon_.get(); }

private:
    void placeMembers();

    Owned<frw::res::font> number_;
    Owned<frw::res::font> name_;
    Owned<frw::res::sprite> icon_;
    int row_;
};

/// The standings after a race, at least ten rows, with restart and menu buttons.
class EndArrivedGrid : public frw::res::menuPopup, public frw::message::listener {
public:
    /// In race order.
    explicit EndArrivedGrid(const std::vector<Ref<BaseCar>>& cars);

    void onMessage(unsigned id, frw::message::parameters* params) override;

    const std::vector<Ref<ArrivedGrid>>& rows() const { return rows_; }
    PixelButton& restartButton() const { return *buttons_.restart; }
    PixelButton& menuButton() const { return *buttons_.menu; }

private:
    frw::message::Registration registration_;
    ResultButtons<buttonResultRestart, buttonResultMenu, buttonResultFacebook> buttons_;
    Owned<frw::res::quad> band_;
    Owned<frw::res::font> title_;
    std::vector<Ref<ArrivedGrid>> rows_;
};
