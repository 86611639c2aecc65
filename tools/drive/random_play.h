#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "drive/autopilot.h"
#include "drive/checks.h"
#include "engine/base/geometry.h"
#include "engine/input/touch_dispatcher.h"

namespace drive {

class Session;

/// `random FRAMES [SEED]`: a restless player for that many frames.
struct RandomPlay {
    int frames;
    uint32_t seed;
};

/// A restless player, drawn from a seeded generator, so that a run that fails runs the same way
/// again. It mostly presses the buttons that it sees, and otherwise taps anywhere on the glass,
/// drags, holds a finger down, tilts the phone, presses the back key, sends the game to the
/// background and back, loses the drawing context and draws. In most races it lets the autopilot
/// drive, so that races end and lead on to their results and the bonus game; it pauses and taps
/// all the same. A popup over a race, as the pause, it plays as it plays the menus, and the
/// autopilot lets go of the controls until the race runs again. It never answers yes to the
/// question whether to leave the game, which would end the run.
///
/// It also goes where a lost reward hides: it taps the race list's arrows the moment they wake
/// while a new cup zooms in, leaves some time-attack races by the pause after a lap, and drags
/// the controls in the editor to the edges of the screen. Its checks of what the game keeps run
/// whenever a race scene starts or ends, and at the end.
class RandomPlayer {
public:
    /// `frame` steps the game once, as the script's runner does.
    RandomPlayer(Session& session, uint32_t seed, std::function<void()> frame);
    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;
    ~RandomPlayer();

    /// Throws std::runtime_error when the game ends before the frames are played, or when a check
    /// found something amiss.
    void play(int frames);

    /// Where it went: frames in each scene, the race states met, the buttons pressed.
    std::string summary() const;

private:
    enum class Action { Press, Tap, Drag, Hold, Back, Background, LoseContext, Draw, Wait, Tilt };

    void act();
    void press();
    void tapAnywhere();
    void drag(int frames, bool still);
    void slide(engine::Point from, engine::Point to, int frames, bool twoFingers);
    /// Drags a control of the editor to an edge of the screen.
    void dragControl();
    /// Taps the race list's next or previous arrow as soon as either wakes.
    void hurry();
    /// Pauses the race and leaves it.
    void leaveByPause();
    /// Waits at most that many frames for an enabled button showing the frame, and taps it.
    bool pressWhenShown(std::string_view frame, int frames);
    void back();
    void visitBackground();
    void loseContext();
    void draw();
    void wait(int frames);

    /// One frame, with the autopilot when it drives.
    void step();
    void touch(engine::TouchPhase phase, int finger, engine::Point design);
    /// Lets the autopilot drive this race, or not: decided once for each race.
    void followRace();
    /// The question whether to leave is open: only its no is pressed.
    bool leavingAsked() const;
    /// Follows the scenes and the laps of this frame, and checks what the game keeps as a race
    /// scene starts or ends.
    void followScenes(const GameReading& game);
    /// Something stands over the running race and shows keys of its own, as the pause does.
    bool popupOverRace() const;
    /// Lets the menu finish counting a cup's rewards, then checks.
    void finalCheck();

    /// Anywhere on the glass, which is as tall as the phone's shape makes it: shorter than the
    /// design space on a wide phone, taller on a tall one.
    engine::Point anywhere();
    float glassHeight() const;
    /// Whether a finger can reach that point, in view points.
    bool onGlass(engine::Point view) const;
    int between(int least, int most);
    bool chance(double p);

    Session& session_;
    std::function<void()> frame_;
    std::mt19937 random_;
    Autopilot autopilot_;
    bool driving_ = false;
    bool raceDecided_ = false;
    bool drivesRace_ = false;  // whether the autopilot drives this race
    int left_ = 0;             // frames still to play

    std::map<std::string, int64_t> sceneFrames_;
    std::set<int> raceStates_;
    std::map<std::string, int> pressed_;
    std::map<Action, int> actions_;
    int races_ = 0;

    Checks checks_;
    bool inRaceScene_ = false;
    int playerLaps_ = 0;
    MenuView lastView_ = MenuView::None;
    bool hurrying_ = false;
    bool leaving_ = false;

    /// Keys other than the race's own show over it, as they do under the pause.
    bool underPopup_ = false;
    int64_t popupFrames_ = 0;
    int popupStretch_ = 0;
    int longestPopup_ = 0;
};

}  // namespace drive
