#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "frw/res/manager.h"
#include "game/data/race_properties.h"

class BaseCar;
class Cone;
class GameGui;
class GameItemsManager;
class Mongolfiera;
class Player;
class Track;

/// One race against computer drivers, and the base of the other kinds. It is the layer that shows
/// the track, and it puts everything on it but the player's car.
class Race : public frw::res::manager {
public:
    Race();
    ~Race() override;

    /// The kind of race that a record of this type needs.
    static Ref<Race> createFor(RaceType type);

    /// The race built last, for as long as it lives.
    static Race* getInstance() { return instance_; }
    /// Its record; a blank one when there is no race.
    static const RaceProperties& currentProperties();
    /// The record's laps, or five in time-attack mode.
    static int lapsToDrive();

    /// The items manager and the display must outlive the race's updates. Check `hasTrack`.
    virtual void initialize(GameItemsManager* items, GameGui* display,
                            const RaceProperties& record);
    /// Lets go of the track and the balloon.
    virtual void finalize();

    virtual void startOrientation(int direction);
    /// The grid slot behind all the opponents.
    virtual int getPlayerStartPosition() const { return properties_.opponentCount(); }
    /// Adds the car at that index of `GameData::cars` on the player's grid slot. Null when no car
    /// can be built.
    BaseCar* addPlayersCar(int index);
    /// The start signal. The cars are let go by the next update.
    virtual void go();
    void update(float dt) override;

    /// False when the track failed to load, and so no car was built or can be.
    bool hasTrack() const;
    /// Null before `initialize` and after `finalize`.
    Track* track() const { return track_.get(); }
    GameItemsManager* items() const { return items_; }
    const RaceProperties& properties() const { return properties_; }
    const std::vector<Cone*>& decorationCones() const { return decorationCones_; }

    /// The player's controls, once the scene has handed them over.
    WeakRef<Player> player;

protected:
    /// The first step of every set-up. A failure is logged under that signature and message.
    bool loadTrack(GameItemsManager* items, const RaceProperties& record, const char* signature,
                   const char* message);
    /// Null when no car can be built.
    BaseCar* addOpponent(int index, int soundSlot, float startDelay);
    void putOnGrid(BaseCar& car, int slot) const;
    void loadMongolfiera();
    /// Calls `place` with 0, `step`, twice that and so on, while the sum is at most 1.
    static void forEachStep(float step, const std::function<void(float)>& place);

    GameItemsManager* items_ = nullptr;

private:
    enum class Start { Waiting, Signalled, UnderWay };

    void fillGrid();
    void placeDecorationCones();

    static inline Race* instance_ = nullptr;

    RaceProperties properties_;
    Start start_ = Start::Waiting;
    std::unique_ptr<Track> track_;
    std::unique_ptr<Mongolfiera> balloon_;
    /// They belong to the items manager.
    std::vector<Cone*> decorationCones_;
};
