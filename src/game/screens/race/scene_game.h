#pragma once

#include <memory>
#include <optional>

#include "frw/callback/listener.h"
#include "frw/callback/subscription.h"
#include "frw/core/scene.h"
#include "frw/message/listener.h"
#include "frw/message/registration.h"
#include "frw/res/menu_popup.h"
#include "game/data/race_properties.h"
#include "game/race/widgets/elements.h"
#include "game/screens/widgets/scanlines.h"

class BackButtonLayerGame;
class BaseCar;
class CarCamera;
class EndArrivedGrid;
class EndPrecision;
class EndRace;
class EndTimeAttack;
class GameGui;
class GameItemsManager;
class GamePause;
class Player;
class PreGara;
class Race;
class Semaforo;
class Track;

/// The scene in which one race is run, from the briefing to the results. It builds the race of
/// the current race record, then steps through the briefing, the camera's sweep over the grid, the
/// start lights, the race and one of its results. It hears the "GAME" messages, and decides from
/// them to restart, to leave, to pause and to resume.
class SceneGame : public frw::core::scene,
                  public frw::callback::listener,
                  public frw::message::listener {
public:
    enum class State {
        Entering = 0,
        Briefing = 1,
        BriefingWaits = 2,
        BriefingGone = 3,
        Sweep = 4,
        Lights = 5,
        Racing = 6,
        Cup = 7,
        Standings = 8,
        Unused9 = 9,
        MissionResult = 10,
        AttackResult = 11,
        Unused12 = 12,
        Unused13 = 13,
        BonusWarning = 14,
        Resuming = 15,
        ToBonus = 16,
    };

    static Ref<frw::core::scene> createit_();

    SceneGame();
    ~SceneGame() override;

    void update(float dt) override;
    void onCallback(frw::callback::manager* channel) override;
    void onMessage(unsigned id, frw::message::parameters* params) override;

    /// The end of the briefing's slide out.
    void preGaraHidden();

    State state() const { return state_; }
    /// The state that a resume returns to.
    State savedState() const { return savedState_; }
    bool halted() const { return halted_; }
    /// Until the race is built, and for good when it could not be.
    bool abandoned() const { return !built_; }

    Race* race() const { return race_.get(); }
    GameItemsManager* items() const { return items_.get(); }
    Player* player() const { return player_.get(); }
    BaseCar* playersCar() const { return car_; }
    GameGui* display() const { return display_.get(); }
    PreGara* preGara() const { return preGara_.get(); }
    GamePause* pausePopup() const { return pause_.get(); }
    EndRace* cupPopup() const { return cup_.get(); }
    EndArrivedGrid* standings() const { return standings_.get(); }
    EndPrecision* missionResult() const { return precision_.get(); }
    EndTimeAttack* attackResult() const { return timeAttack_.get(); }

protected:
    void initialize() override;
    void transitionFinish() override;
    void finalize() override;

private:
    /// What the scene shows, from the controls at the bottom to the back key's layer on top.
    enum Depth : int {
        kControlsDepth = 0,
        kRaceDepth = 1,
        kSpriteLayerDepth = 10,
        kUiLayerDepth = 11,
        kCupDepth = 13,
        kLightsDepth = 19,
        kDisplayDepth = 20,
        kStandingsDepth = 20,
        kPopupManagerDepth = 30,
        kBonusWarningDepth = 99,
        kResultDepth = 100,
        kBriefingDepth = 101,
        kPauseDepth = 110,
        kAchievementsDepth = 150,
        kScanlinesDepth = 200,
        kBackKeyDepth = 1000,
    };
    /// Seconds between two pickups put on the track.
    static constexpr float kBonusInterval = 5;
    /// Whole seconds, drawn, before the first cluck of a chicken race and between two.
    static constexpr int kFirstCluckEarliest = 3;
    static constexpr int kCluckEarliest = 4;
    static constexpr int kCluckLatest = 10;

    // scene_game_setup.cpp
    /// The player's car by the record. Null, after asking for the menu, when it cannot be built.
    BaseCar* addPlayersCar(const RaceProperties& record);
    void planBrokenEngine(const RaceProperties& record);
    /// Gives up on a race that cannot be built, and goes back to the menu.
    void abandon();

    // scene_game.cpp
    /// The race's own copy of its record.
    static const RaceProperties& record();
    void updateLayers(float dt);
    void updateChickenSound(float dt);
    void stepState(float dt);
    void startLights();
    void startRace();
    void racing(float dt);
    void raceFinished();
    void precisionFinished(bool timeUp);
    void timeAttackFinished();
    void leaveTheRace();
    void pause();
    void resume();
    void restart();
    void showBonusWarning();
    void saveScore();
    /// The race has ended for the player, whichever way.
    void endForPlayer();
    void leaveFor(const char* scene, void* userData = nullptr);

    // scene_game_track.cpp
    void updateBonus(float dt);
    void createMalus();
    void updateBrokenEngine(float dt);
    void saveRecordToGameCenter();

    State state_ = State::Entering;
    State savedState_ = State::Entering;
    float stateTimer_ = 0;
    bool halted_ = false;
    float resumeTimer_ = 0;
    float engineBreakTimer_ = 0;
    float bonusTimer_ = 0;
    float chickenSoundTimer_ = 0;
    /// Set once the race has ended for the player, so that no second result is made.
    bool over_ = false;
    /// Set once a switch to another scene has been asked for.
    bool leaving_ = false;
    bool built_ = false;

    Owned<frw::res::manager> spriteLayer_;
    Owned<frw::res::manager> uiLayer_;
    Owned<PreGara> preGara_;
    Track* track_ = nullptr;
    Ref<GameItemsManager> items_;
    std::unique_ptr<CarCamera> camera_;
    Owned<Player> player_;
    BaseCar* car_ = nullptr;
    Owned<Race> race_;
    Owned<GameGui> display_;
    Owned<Semaforo> lights_;
    Owned<EndRace> cup_;
    Owned<EndArrivedGrid> standings_;
    Owned<EndPrecision> precision_;
    Owned<EndTimeAttack> timeAttack_;
    Owned<GamePause> pause_;
    std::optional<Scanlines> scanlines_;
    Owned<frw::res::menuPopup> bonusWarning_;
    Owned<frw::res::quad> bonusBackground_;
    Owned<frw::res::sprite> bonusPicture_;
    Owned<BackButtonLayerGame> backKey_;

    frw::message::Registration registration_;
    frw::callback::Subscription channels_;
    frw::callback::Subscription backKeyChannel_;
};
