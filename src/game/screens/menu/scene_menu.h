#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "frw/callback/subscription.h"
#include "frw/core/scene.h"
#include "frw/game/credits.h"
#include "frw/game/requestreview.h"
#include "frw/message/listener.h"
#include "frw/message/registration.h"
#include "frw/res/menu_popup.h"
#include "frw/res/owned.h"
#include "game/screens/menu/back_button_layer.h"
#include "game/screens/menu/car_messages.h"
#include "game/screens/menu/menu_buttons.h"
#include "game/screens/menu/scene_menu_games.h"
#include "game/screens/widgets/scanlines.h"

class CarCamera;
class GameItemsManager;
class RaceMenu;
struct RaceInfo;

/// What the menu shows, and so what the back key and taps do.
enum class MenuState {
    Idle,
    Modes,
    Main,
    Options,
    Tracks,
    Cars,
    ExitQuestion,
    Credits,
    CreditsClosing,
    UnlockEntering,
    UnlockShown,
    UnlockLeaving,
    CarLocked,
    CarNotAllowed,
    Review,
};

/// The main menu, over a race that the computer drives: the choice of mode, race and car, the
/// options, the credits and the way out.
class SceneMenu : public frw::core::scene,
                  public frw::callback::listener,
                  public frw::message::listener {
public:
    explicit SceneMenu(std::string_view name);
    ~SceneMenu() override;
    static Ref<frw::core::scene> createit_();

    void update(float dt) override;
    void onCallback(frw::callback::manager* channel) override;
    void onMessage(unsigned id, frw::message::parameters* params) override;

    MenuState state() const { return state_; }

    // The main menu.
    void showMainMenu();
    void hideMainMenu(bool atOnce);
    void showMenuGames();
    void hideMenuGames();
    void showOptionsMenu();
    void hideOptionsMenu();
    void showCredits();
    void hideCredits();

    // The race and car choices.
    void showTracksMenu(bool atOnce);
    void hideTracksMenu();
    void menuTrackSetTrackInfo(int index);
    void showCarsMenu();
    void hideCarsMenu();
    void menuCarsSetCarInfo(int index);
    void errorCarsMenu(int goldsNeeded);
    void notAvailableCarsMenu();
    void showLock(bool shown);
    void cupShowedAfterRace();
    void checkUnlock();
    void showUnlock(int car);

    /// (Screen height - 1.5 screen width) / 4, in pixels: the band that pads a tall screen.
    static inline float blackBand = 0;
    /// How far the race and car panels stand below the top on a 2:3 screen.
    static constexpr float kPanelsDropUpright = 20;
    /// Moves the race and car panels down on a tall screen.
    static inline float track_cars_menu_delta = kPanelsDropUpright;

protected:
    void initialize() override;
    void transitionFinish() override;
    void finalize() override;

private:
    struct TrackPanel;
    struct CarPanel;

    /// What the scene shows, from the race behind the menu to the exit question on top.
    enum Depth : int {
        kBackgroundRaceDepth = 1,
        kRaceSpritesDepth = 10,
        kMainMenuDepth = 12,
        kModesDepth = 12,
        kOptionsDepth = 13,
        kTracksDepth = 14,
        kCarsDepth = 15,
        kRaceDisplayDepth = 20,
        kCarMessageDepth = 30,
        kPopupsDepth = 50,
        kReviewDepth = 89,
        kAchievementsDepth = 90,
        kCreditsDepth = 99,
        kScanlinesDepth = 100,
        kBackKeyDepth = 1000,
        kExitQuestionDepth = 1001,
    };

    void startBackgroundRace();
    void buildMainMenu();
    void buildExitQuestion();
    void buildOptions();
    void buildTracksMenu();
    void buildCarsMenu();
    void buildLock();
    void buildReview();

    void mainMenuShowed();
    void optionsShowed();
    void creditsHidden();
    void showWithAnimation();
    void showReview();
    void menuTrackShowed();
    void menuCarsShowed();
    void unlockMessageShowed();
    void unlockMessageHidden();

    void showTracksMenuArcade(bool atOnce) { showTracksMenuOfMode(atOnce, false); }
    void showTracksMenuTimeAttack(bool atOnce) { showTracksMenuOfMode(atOnce, true); }
    void showTracksMenuOfMode(bool atOnce, bool timeAttack);
    /// The score or the first place, the counter and their places, by the mode.
    void showTrackLabels(bool timeAttack);
    /// The main menu's buttons, the exit question and the rating prompt; false for the others.
    bool onMainMenuMessage(MenuMessage message);
    /// Modes, races and cars; false for the others.
    bool onRaceChoiceMessage(MenuMessage message);
    void onOptionsMessage(MenuMessage message);
    void playTrack();
    void playCar();
    void moveCar(int step);
    void changeScheme(int step);
    void showScheme();
    void rankArrived(int rank);
    void firstPlaceArrived(float milliseconds, const std::string& holder);
    void askFirstPlace() const;
    /// The race's best cup; one won in the race just run zooms in.
    void showCup(RaceInfo& result, float alpha);
    /// The points that a cup won, floating up from it.
    void showReward(const char* points, Point at);
    void startRace(frw::res::menuPopup& panel);

    /// A cup won in the race just run is landing, or the race list rests after it: its rewards
    /// are not yet all given, so the list's keys, and the back key, wait.
    bool cupBeingAwarded() const { return cupLanding_ || trackCupDelay_ > 0; }
    /// Whether the panel that holds the key sending the message still shows and listens.
    bool takes(MenuMessage message) const;
    /// The race list's keys listen again, its play only where the race is open.
    void wakeTrackKeys();
    /// Rewards once given stay given, should the game be stopped before it saves again.
    void saveProgress();
    void updateTracksMenu(float dt);
    void updateCarsMenu();
    void updateCarMessage();
    void countScore();
    void showTotalScore();
    std::vector<frw::res::button*> trackButtons() const;
    std::vector<frw::res::button*> carButtons() const;
    void enableAll(const std::vector<frw::res::button*>& buttons, bool on);

    MenuState state_ = MenuState::Idle;
    MenuState savedState_ = MenuState::Idle;
    bool returnedFromRace_ = false;
    bool transitionFinished_ = false;
    bool entryDone_ = false;
    float entryClock_ = 0;
    float trackCupDelay_ = 0;
    bool cupLanding_ = false;
    int scoreFrames_ = 0;

    // The race behind the menu, which the menu does without when its track cannot be read.
    Owned<frw::res::manager> raceSprites_;
    Owned<frw::res::manager> raceDisplay_;
    Ref<RaceMenu> race_;
    Ref<GameItemsManager> items_;
    std::unique_ptr<CarCamera> camera_;

    Owned<frw::res::menuPopup> mainMenu_;
    Owned<frw::res::sprite> title_;
    Owned<buttonPlay> play_;
    Owned<buttonLeaderboard> leaderboard_;
    Owned<buttonAchievements> achievements_;
    Owned<buttonOptions> options_;
    Owned<buttonCredits> credits_;
    Owned<buttonFacebook> facebook_;
    Owned<buttonBack> back_;
    Owned<buttonMoreGames> moreGames_;

    Owned<SceneMenuGames> modes_;

    Owned<frw::res::menuPopup> optionsPanel_;
    Owned<buttonOptionsFacebook> optionsFacebook_;
    Owned<buttonOptionsWyndmoor> optionsWebSite_;
    Owned<buttonOptionsTwitter> optionsTwitter_;
    Owned<buttonOptionsOldTV> optionsOldTV_;
    Owned<buttonSound> sound_;
    Owned<buttonOptionsBack> optionsBack_;
    Owned<buttonOptionsNext> schemeNext_;
    Owned<buttonOptionsPrev> schemePrev_;
    Owned<buttonOptionsEdit> edit_;
    Owned<frw::res::sprite> schemePicture_;
    Owned<frw::res::font> schemeLabel_;
    Owned<frw::res::sprite> selected_;

    std::unique_ptr<TrackPanel> tracks_;
    std::unique_ptr<CarPanel> cars_;
    Owned<frw::res::font> counter_;
    Owned<frw::res::quad> lockBackground_;
    Owned<frw::res::sprite> lock_;

    Owned<frw::res::menuPopup> exitQuestion_;
    Owned<frw::res::font> exitLabel_;
    Owned<buttonExitYes> exitYes_;
    Owned<buttonExitNo> exitNo_;

    Owned<MessageCharacterUnlock> unlockMessage_;
    Owned<CarMessage> carMessage_;
    Owned<frw::game::requestreview> review_;
    Owned<frw::game::credits> creditsRoll_;
    std::optional<Scanlines> scanlines_;
    Owned<BackButtonLayer> backKey_;

    frw::message::Registration registration_;
    frw::callback::Subscription channels_;
};
