#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frw/callback/listener.h"
#include "game/data/config_format.h"
#include "game/data/progress.h"

namespace frw::file {
class StreamFile;
}

enum class GameMode { Arcade, TimeAttack, FreeRace };

/// The game's one long-lived data object: its configuration, the player's progress, and what the
/// menus and the race tell each other.
class GameData : public Tuning, public Progress, public frw::callback::listener {
public:
    /// Holds the defaults; `initialize` reads the files.
    GameData();

    /// Reads the configuration and the save files. A second call does nothing.
    static void initialize();
    /// Null before `initialize`.
    static GameData* getInstance();
    static void finalize();

    // The configuration. A document that does not parse changes nothing.

    void loadConfigCars(frw::file::StreamFile* stream);
    void loadConfigTracks(frw::file::StreamFile* stream);
    void loadConfigEffects(frw::file::StreamFile* stream);
    /// Replaces the race list by the one at `path`, in the writable directory or else as given.
    bool loadTracks(const char* path);
    /// Loads the race list of the current mode.
    void loadTracksOfMode();
    /// Stores and reads a downloaded configuration file.
    void onCallback(frw::callback::manager* channel) override;
    void dump(const std::string& /*title*/) const {}

    /// Null for an unknown effect. Valid until the effects are loaded again.
    const fxParameter* getFxParameter(std::string_view name) const;
    /// The nearest index that `cars` has; 0 when it is empty.
    int clampCarIndex(int index) const;
    /// The car nearest to that index, or a blank record when there are no cars.
    const CarProperties& car(int index) const;

    // The current race. Its index is always within `tracks`, or 0 when that is empty.

    int raceIndex() const;
    /// Moves the current mode's cursor. The list may be loaded afterwards.
    void setRaceIndex(int index);
    int getNextTrackIndex();
    int getPrevTrackIndex();
    /// A blank record when there are no races.
    const RaceProperties& currentRace() const;
    RaceInfo& currentResult() { return raceInfos[raceIndex()]; }
    /// The leaderboard of the current race's track; null when it has none.
    const std::string* currentLeaderboardId() const;
    bool inTimeAttack() const { return mode == GameMode::TimeAttack; }
    /// The lap time to beat: the world record in time attack, else the race's own.
    float targetLapTime() const { return inTimeAttack() ? attackTarget : lapTarget; }

    // The progress.

    /// Records the current race as finished, and saves.
    void setCupRaceByIndex(RaceCup cup);
    /// Adds points won in the current race, for the menu to count up.
    void awardPoints(int points);
    /// Brings `goldCount` up to date, and answers it.
    int recountGolds();
    /// How many of the first fifty races are open.
    int getRaceUnlocked() const;

    /// Writes both save files.
    void save();
    /// Reads both save files, the plain copy last, so that it wins whenever it is good. A file
    /// that is missing, damaged or short is written again from what the other held; when neither
    /// is good, from the values at hand. A stored value out of its range leaves the value at hand,
    /// and the last car is brought within the car list. False when "gamedata.bin" is damaged.
    bool load();
    /// The plain copy alone.
    void _save();
    void _load();
    /// Stores the switch. Setting the volume is up to the caller.
    void enableSound(bool on);

    std::vector<CarProperties> cars;
    /// The race list of the mode whose menu was opened last.
    std::vector<RaceProperties> tracks;
    EffectTable effects;
    /// By track file name.
    std::map<std::string, std::string, std::less<>> leaderboardIds;

    bool soundOn = true;
    bool oldTV = false;
    GameMode mode = GameMode::Arcade;
    int currentCar = 0;
    /// How hard the player steers, from 0 to 1.
    float steer = 0;

    /// The clock of a cone or chicken race, which counts up from minus the time limit.
    float missionTime = 0;
    int missionItems = 0;
    int missionTarget = 0;
    int missionHits = 0;
    /// The lap time that an attack race asks for.
    float lapTarget = 0;
    /// The first place on the chosen track's leaderboard.
    float attackTarget = 0;
    std::string attackHolder;
    std::vector<std::pair<std::string, int32_t>> bestRanks;

private:
    void loadConfiguration();
    void loadLeaderboardIds();

    enum class SaveFile { Missing, Damaged, Short, Whole };

    SaveFile loadMainFile();
    SaveFile loadPlainCopy();
    /// Alerts under that title when the bytes are not a save.
    SaveFile restore(std::string_view bytes, std::string_view alertTitle);
    void loadSoundSwitch();

    std::string savePassphrase_;
};

/// The instance, which must exist.
inline GameData& gameData() {
    return *GameData::getInstance();
}
