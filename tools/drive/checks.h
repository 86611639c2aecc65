#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "drive/game.h"

namespace drive {

class Session;

/// Checks of what the game keeps, for a player who plays on and on. They follow every frame what
/// the player does that the game counts, and at each check compare what the game holds and stores
/// with that:
///
/// - the cups of the plain save file are the cups that the race list shows, and its count of gold
///   cups is theirs;
/// - each achievement counted by gold cups, new car messages closed, cones or chickens hit stands
///   at the number of those feats since the start, held to its target;
/// - a first gold cup that the menu has shown has had its rewards counted, and every car whose
///   gold cups are reached by the cups shown has been offered;
/// - a time-attack race that gave the player a better best lap has left it on its board;
/// - the layout of each control scheme that the editor saved is the one that the next race, and
///   the editor on its return, read back from "controller.bin".
///
/// A first gold cup counts from the moment that the menu starts to show it, so a check made while
/// the menu is still counting a cup's rewards would be early: the checks run when a race scene
/// starts or ends, and at the end once the menu has had time to finish. For the same reason the
/// achievements' starting counts wait until no cup is being given.
class Checks {
public:
    explicit Checks(const Session& session);

    /// After every frame.
    void follow();
    /// Prints each finding not printed before, naming `when` and the frame.
    void check(const std::string& when);
    /// The distinct findings so far.
    int findings() const { return static_cast<int>(printed_.size()); }
    /// What the checks had to go on: the feats seen, the laps and the layouts to look for.
    std::string summary() const;

private:
    struct Finding {
        /// What is checked, the same from one check to the next.
        std::string what;
        std::string detail;
    };
    /// A time-attack race as it runs: its best lap when it started, and now.
    struct Attack {
        AttackReading start;
        float best = 0;
    };
    /// A best lap that a board must have, from a race left at that frame.
    struct Lap {
        float seconds = 0;
        int64_t since = 0;
    };

    void followHits(const std::vector<HitItem>& items, std::set<const void*>& hit, int& count);
    void followEditor();
    void followRaceControls();
    /// Notes a layout read back from "controller.bin" that is not the one the editor saved.
    void compareLayout(int scheme, const ControlPoints& shown, const char* where);
    void followAttack(const GameReading& game);

    std::vector<Finding> cups() const;
    std::vector<Finding> achievements() const;
    std::vector<Finding> rewards() const;
    std::vector<Finding> boards() const;
    std::vector<Finding> layouts() const;

    std::map<CountedFeat, int> feats() const;

    const Session& session_;
    /// The counts and feats that the game had when the checks began, or when it came to rest
    /// after the cup that it was giving then.
    std::vector<AchievementReading> startCounts_;
    std::map<CountedFeat, int> startFeats_;
    std::optional<int64_t> countedSince_;

    std::set<const void*> conesHit_;
    std::set<const void*> chickensHit_;
    int cones_ = 0;
    int chickens_ = 0;
    int unlocksClosed_ = 0;
    bool unlockClosing_ = false;

    std::string controllerBytes_;
    std::optional<EditorReading> lastEditor_;
    /// By control scheme, the layout that the editor showed when it saved.
    std::map<int, ControlPoints> savedLayouts_;
    /// The race's controls last compared with the editor's.
    const void* racePlayer_ = nullptr;
    /// Layouts read back unlike the editor's, when they were met.
    std::vector<Finding> seen_;

    std::optional<Attack> attack_;
    /// By board, the best lap of the time-attack races that bettered the player's.
    std::map<std::string, Lap> bestLaps_;
    std::set<std::string> printed_;
    int checks_ = 0;
};

}  // namespace drive
