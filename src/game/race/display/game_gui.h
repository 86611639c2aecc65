#pragma once

#include <array>
#include <string>

#include "frw/res/menu_popup.h"
#include "game/data/race_type.h"
#include "game/race/widgets/elements.h"
#include "game/race/widgets/message_button.h"

class ButtonPausa : public MessageButton {
public:
    ButtonPausa();
};

/// The bar at the top of a race: clock, lap, place and the pause button.
class GameGui : public frw::res::menuPopup {
public:
    GameGui();
    ~GameGui() override;

    /// The kind of display that a race of this type needs.
    static Ref<GameGui> createFor(RaceType type);

    /// The display built last, for as long as it lives.
    static GameGui* getInstance() { return instance_; }
    /// Makes a display when there is none, and keeps it until `finalize`.
    static void initialize();
    static void finalize();

    /// Minutes, seconds and hundredths: "1:23:45".
    static std::string convertFloatToTimeFormat(float seconds);

    /// These two concern the pause button alone.
    void disable() override;
    void enable() override;
    /// A negative time hides it at once. The flag never comes back.
    void hide(float time, CallAction callback = {}, float delay = -1) override;

    virtual void setTimer(float seconds);
    /// Counted from 1.
    virtual void setLap(int lap);
    /// 0 for the leader.
    virtual void setRank(int place);
    /// The yellow flag, which warns of a car with a broken engine.
    void showFlag(bool shown);

    // What is shown, to be looked at.
    const frw::res::font& clock() const { return *clockLabel_; }
    /// The hits' target in a cone or chicken race.
    const frw::res::font& lap() const { return *lapLabel_; }
    /// Null in a display without it.
    const frw::res::font* place() const { return placeLabel_.get(); }
    const frw::res::sprite* badge(int place) const { return badges_.at(size_t(place)).get(); }
    const frw::res::sprite& lastLapBanner() const { return *lastLapBanner_; }
    /// Drawn under the player's controls.
    ButtonPausa& pauseButton() const { return *pauseButton_; }

protected:
    /// Of both bars.
    static constexpr float kBarAlpha = 0.35f;
    /// The scales of the clocks, and of the lap and the other large labels.
    static constexpr float kSmallText = 2;
    static constexpr float kLargeText = 3.2f;
    /// Between the sides of the screen and what stands in the bar's corners.
    static constexpr float kMargin = 10;

    Owned<frw::res::font> clockLabel_;
    Owned<frw::res::font> lapLabel_;
    Owned<frw::res::font> placeLabel_;
    std::array<Owned<frw::res::sprite>, 3> badges_;

private:
    void createLabels();
    void createSprites();

    static inline GameGui* instance_ = nullptr;

    Owned<frw::res::quad> bar_;
    Owned<ButtonPausa> pauseButton_;
    Owned<frw::res::sprite> lastLapBanner_;
    Owned<frw::res::sprite> flag_;
    bool lastLapAnnounced_ = false;
};
