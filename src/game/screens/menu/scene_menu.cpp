/*
 * Builds the main menu's panels up front and moves between them by a single state. Buttons send a
 * MenuMessage, which onMessage checks against the state and offers to three handlers in turn;
 * platform events arrive through onCallback, which often sends the same messages. Handlers start
 * fades and set the new state, and a callback at the end of a fade wakes the panel's keys. The
 * update method drives the panels, the background race and whichever message is up. Overlays such
 * as the credits, the rating prompt and the unlock message share savedState_ to find their way
 * back. What initialize hooks to shared objects, finalize takes off again.
 */
#include "game/screens/menu/scene_menu.h"

#include <fmt/core.h>

#include "engine/device.h"
#include "frw/core/director.h"
#include "frw/core/settings.h"
#include "frw/dsp/screen.h"
#include "frw/file/manager.h"
#include "frw/file/shortcuts.h"
#include "frw/game/achievements.h"
#include "frw/game/popupmanager.h"
#include "frw/ipt/managerext.h"
#include "frw/math/random.h"
#include "frw/platform/platform.h"
#include "frw/snd/manager.h"
#include "frw/text/manager.h"
#include "game/data/game_data.h"
#include "game/data/my_achievements.h"
#include "game/race/display/car_camera.h"
#include "game/race/items/game_items_manager.h"
#include "game/race/modes/race_menu.h"
#include "game/screens/menu/menu_panels.h"

using frw::callback::manager;
using frw::core::director;

namespace {

constexpr float kFade = 1;
constexpr float kPanelDelay = 0.4f;
// Measured by update once the transition has finished; the title's entry and the background race
// wait for it.
constexpr float kEntryPause = 1.5f;
constexpr const char* kRankFile = "rank.bin";
constexpr const char* kCredits = "common/vx_credits.xml";
// Taken as the previous rank when none is stored, and also the rank from which the button stops
// giving exact numbers.
constexpr int kNoRank = 9999;
/// The lap to beat in seconds, until the first place of the race's board arrives.
constexpr float kUnknownFirstPlace = 60;
constexpr int kExitQuestion = 8000;
constexpr int kReviewQuestion = 100000;
/// By control scheme.
constexpr const char* pListControllerName[] = {"Control1", "Control2", "Control3", "Control4",
                                               "Control5"};
// Runs parallel to pListControllerName: scheme 2 plays "Control3" and shows text 36. showScheme
// indexes both without a check, so a new scheme needs an entry in each.
constexpr int pListControllerText[] = {8, 9, 36, 37, 33};

// The end callback fires when the path is over, so a panel shown with a delay of 0.4 and the
// default time takes 1.4 in all before its keys wake.
void fadeIn(frw::res::element& element, float delay, CallAction end = {}, float time = kFade) {
    element.pathAlpha({0, 1}, time, kOnce, std::move(end), delay);
}

// The path starts from 1 whatever the element's alpha is, so fading out something already hidden
// would make it flash. hideMainMenu guards against that.
void fadeOut(frw::res::element& element) {
    element.pathAlpha({1, 0}, kFade);
}

}  // namespace

std::string totalScoreLeaderboard() {
    return frw::setting("leaderboard.totalScore");
}

SceneMenu::SceneMenu(std::string_view name) : scene(name) {
    const Size pixels = screenPixels();
    // A quarter of the height left over beyond a 3:2 screen. For 640 by 1136 pixels it is (1136 -
    // 960) * 0.25 = 44, and for 640 by 960 it is 0.
    blackBand = (pixels.height - 1.5f * pixels.width) * 0.25f;
    track_cars_menu_delta = blackBand + kPanelsDropUpright;
}

SceneMenu::~SceneMenu() = default;

Ref<frw::core::scene> SceneMenu::createit_() {
    return make<SceneMenu>("SceneMenu");
}

void SceneMenu::initialize() {
    // Whatever the user data holds, its mere presence means a return from a race: the race list
    // then opens at once, and the title's entry is left out.
    returnedFromRace_ = getUserData() != nullptr;
    frw::platform::System_CheckInternetConnectionRun();
    if (isWideScreen()) track_cars_menu_delta = 0;

    modes_ = make<SceneMenuGames>();
    // Each channel listed here has its branch in onCallback; a new one needs both.
    channels_ = {*this,
                 {manager::SocialLeaderboardRequestFirstRankDone(), manager::SocialConnected(),
                  manager::SocialErrorConnected(), manager::TouchTap(),
                  manager::SocialLeaderboardRequestRank(), manager::SocialFacebookPost(),
                  manager::OnAndroidBackButton(), manager::HttpRequestGET()}};
    // The name that listenerName gives for a MenuMessage, by which the buttons' messages find this
    // scene.
    registration_ = {"MENU", *this};

    raceSprites_ = make<frw::res::manager>("Sprite items manager");
    raceDisplay_ = make<frw::res::manager>("UI items manager");
    // Made before the background race, which is initialized with it.
    items_ = make<GameItemsManager>(raceDisplay_.get());
    frw::ipt::managerext::_enableGestureLong = false;
    frw::ipt::managerext::_enableGestureSwipe = false;
    startBackgroundRace();

    buildMainMenu();
    buildExitQuestion();
    buildOptions();
    buildTracksMenu();
    buildCarsMenu();
    buildLock();

    scanlines_.emplace(gameData().oldTV);

    raceSprites_->push(items_.get());
    if (returnedFromRace_) {
        // At once and without a fade, as the main menu has not been seen yet.
        hideMainMenu(true);
        showTracksMenu(true);
    }

    if (race_) push(race_.get(), kBackgroundRaceDepth);
    push(raceSprites_.get(), kRaceSpritesDepth);
    push(mainMenu_.get(), kMainMenuDepth);
    push(modes_.get(), kModesDepth);
    push(optionsPanel_.get(), kOptionsDepth);
    push(tracks_->popup.get(), kTracksDepth);
    push(cars_->popup.get(), kCarsDepth);
    push(raceDisplay_.get(), kRaceDisplayDepth);
    if (auto* popups = frw::game::popupmanager::getInstance()) push(popups, kPopupsDepth);
    push(scanlines_->layer(), kScanlinesDepth);
    push(exitQuestion_.get(), kExitQuestionDepth);

    // Done after the panels are built, because it copies the place that buildMainMenu worked out
    // for the main menu's back key. The key thus stays put from panel to panel.
    for (frw::res::button* backButton : std::initializer_list<frw::res::button*>{
             optionsBack_.get(), tracks_->back.get(), cars_->back.get()})
        backButton->position(back_->position());

    GameData& data = gameData();
    data.load();
    data.currentCar = data.lastCar;
    frw::platform::SocialSystem_LeaderboardRequestRank(totalScoreLeaderboard());
    if (auto* store = frw::game::achievements::getInstance()) push(store, kAchievementsDepth);

    buildReview();
    creditsRoll_ = make<frw::game::credits>(kCredits, kPixelScale);

    // A step of no time brings the layers up to date before the first frame and leaves the entry
    // clock alone. update uses the panels without null checks, so it can't be called before they
    // have been built.
    update(0);
    backKey_ = make<BackButtonLayer>();
    push(backKey_.get(), kBackKeyDepth);
}

// Leaves race_ null when there are no tracks, and camera_ null when the race gives no car to
// follow. The other methods test both for that reason.
void SceneMenu::startBackgroundRace() {
    const GameData& data = gameData();
    if (data.tracks.empty()) return;
    // With 12 tracks the bounds are 0 and 11. The return above keeps the upper one from becoming
    // -1.
    const int record = frw::math::random::Range(0, static_cast<int>(data.tracks.size()) - 1);
    race_ = make<RaceMenu>();
    race_->initialize(items_.get(), data.tracks[record]);
    if (BaseCar* followed = race_->addCameraCar()) {
        camera_ = std::make_unique<CarCamera>(followed);
    }
}

void SceneMenu::buildMainMenu() {
    mainMenu_ = make<frw::res::menuPopup>("Menu layer");
    mainMenu_->disableBackground();
    const bool wide = isWideScreen();
    // The first line of the column of keys, which then stand 70 apart: at 170, 240 and 310 on a
    // wide screen, at 220, 290 and 360 otherwise.
    const float base = wide ? 100 : 150;
    title_ = pixelSprite("Title", {.at = {160, wide ? 70.0f : 120.0f}, .alpha = 0});
    play_ = make<buttonPlay>();
    play_->position({160, base + 70});
    leaderboard_ = make<buttonLeaderboard>();
    leaderboard_->position({160, base + 140});
    achievements_ = make<buttonAchievements>();
    achievements_->position({160, base + 210});
    options_ = make<buttonOptions>();
    moreGames_ = make<buttonMoreGames>();
    credits_ = make<buttonCredits>();
    facebook_ = make<buttonFacebook>();
    back_ = make<buttonBack>();
    back_->priority(kBackKeyPriority);
    const Size backSize = back_->size();
    // Sizes are those of the frame, drawn four times as large. A key 12 wide and 10 high gets x =
    // 315 - 24 = 291, so its right edge falls on 315, and y = 44 or 65.
    back_->position({315 - backSize.width / 2 * 4, backSize.height * 4 + (wide ? 4.0f : 25.0f)});

    mainMenu_->push(title_.get());
    for (frw::res::button* item : std::initializer_list<frw::res::button*>{
             play_.get(), leaderboard_.get(), achievements_.get(), options_.get(), credits_.get(),
             facebook_.get(), back_.get(), moreGames_.get()}) {
        // Unseen until showWithAnimation or showMainMenu fades it in.
        item->alpha(0);
        mainMenu_->push(item);
    }
    // The top edge's buttons are placed once they have a manager, as their labels need one.
    const float topEdge = 475 - options_->size().height / 2 * 4;
    options_->position({40, topEdge});
    // A key 10 high gets 475 - 20 = 455, so its edge falls on 475 whatever its height.
    moreGames_->position({120, 475 - moreGames_->size().height / 2 * 4});
    credits_->position({200, topEdge});
    facebook_->position({280, 475 - facebook_->size().height / 2 * 4});
    mainMenu_->disable();
    mainMenu_->update(0);
}

void SceneMenu::buildExitQuestion() {
    exitQuestion_ = make<frw::res::menuPopup>("MENU EXIT");
    exitLabel_ = pixelLabel(frw::text::get(kExitQuestion), {.at = {160, 100}});
    exitLabel_->setOutline(engine::kBlack);  // it stands over the title
    exitYes_ = make<buttonExitYes>();
    exitYes_->position({100, 270});
    exitYes_->scale(3.2f);
    exitNo_ = make<buttonExitNo>();
    exitNo_->position({220, 270});
    exitNo_->scale(3.2f);
    exitQuestion_->background().position({160, 240});
    exitQuestion_->push(exitYes_.get());
    exitQuestion_->push(exitNo_.get());
    exitQuestion_->push(exitLabel_.get());
    exitQuestion_->alpha(0);
    exitQuestion_->disable();
}

void SceneMenu::buildOptions() {
    optionsPanel_ = make<frw::res::menuPopup>("Menu opzioni");
    frw::res::menuPopup* panel = optionsPanel_.get();
    optionsFacebook_ = make<buttonOptionsFacebook>();
    optionsWebSite_ = make<buttonOptionsWyndmoor>();
    optionsTwitter_ = make<buttonOptionsTwitter>();
    for (frw::res::button* link : std::initializer_list<frw::res::button*>{
             optionsFacebook_.get(), optionsWebSite_.get(), optionsTwitter_.get()})
        link->scale(3.2f);
    const Size link = optionsTwitter_->size();
    const float linkY = 475 - link.height / 2 * 4;
    optionsFacebook_->position({optionsFacebook_->size().width / 2 * 4 + 5, linkY});
    optionsWebSite_->position({160, linkY});
    optionsTwitter_->position({315 - link.width / 2 * 4, linkY});
    // Built as the panel's own, but never shown: the scanlines cannot be switched by the player.
    optionsOldTV_ = make<buttonOptionsOldTV>(nullptr);
    optionsOldTV_->position({optionsOldTV_->size().width / 2 * 4 + 12, 160});
    // Given the panel as its layer, so that the two skins live there along with the key.
    sound_ = make<buttonSound>(panel);
    sound_->position({sound_->size().width / 2 * 4 + 5, linkY});
    optionsBack_ = make<buttonOptionsBack>();
    optionsBack_->priority(kBackKeyPriority);

    schemePicture_ = pixelSprite("Control2", {.stretched = true});
    // Scheme 0 is read from controller1.plist and kept as "Control1", the name by which showScheme
    // plays it.
    for (int scheme = 0; scheme < kControlSchemeCount; ++scheme)
        schemePicture_->addAnimationFromPlist(
            pListControllerName[scheme], fmt::format("animations/controller{}.plist", scheme + 1));
    const float gap = isWideScreen() ? 15 : 4;
    const float pictureHalf = schemePicture_->size().height / 2 * 4;
    // Stacks the picture beyond the scanline switch, whose place counts even though it is not
    // shown. With a gap of 4, a switch 10 high and a picture 30 high, this is 160 + 4 + 20 + 60 =
    // 244. The row of keys follows in the same way: with keys 10 high, 244 + 4 + 60 + 20 = 328.
    const float pictureY =
        optionsOldTV_->position().y + gap + optionsOldTV_->size().height / 2 * 4 + pictureHalf;
    schemePicture_->position({160, pictureY});
    schemeNext_ = make<buttonOptionsNext>();
    schemePrev_ = make<buttonOptionsPrev>();
    edit_ = make<buttonOptionsEdit>();
    const float rowY = pictureY + gap + pictureHalf + schemeNext_->size().height / 2 * 4;
    schemeLabel_ = pixelLabel("", {.at = {160, pictureY - 20},
                                   .scale = 2.4f,
                                   .priority = kPriorityNormal + 10,
                                   .stretched = true});
    selected_ = pixelSprite("Ico_Selected");

    for (frw::res::element* item : std::initializer_list<frw::res::element*>{
             optionsTwitter_.get(), optionsBack_.get(), selected_.get(), sound_.get(),
             schemePicture_.get(), schemeNext_.get(), schemePrev_.get(), schemeLabel_.get()})
        panel->push(item);
    // The edit key belongs to the panel only while the scheme steers by buttons. changeScheme
    // keeps this rule when the scheme changes.
    if (steersByButtons(gameData().controlScheme)) panel->push(edit_.get());
    schemePrev_->position({40, rowY});
    edit_->position({160, rowY});
    schemeNext_->position({280, rowY});
    showScheme();
    panel->disable();
    panel->hideAtOnce();
}

void SceneMenu::buildReview() {
    const Ref<requestreviewButtonNO> no = make<requestreviewButtonNO>();
    const Ref<requestreviewButtonYES> yes = make<requestreviewButtonYES>();
    // The scene keeps no member for the two answers; it hears of them only through ReviewYes and
    // ReviewNo.
    review_ = make<frw::game::requestreview>(yes.get(), no.get(), kMenuFont, kReviewQuestion);
    if (review_->label()) review_->label()->scale(2.4f);
    review_->hideAtOnce();
    push(review_.get(), kReviewDepth);
}

void SceneMenu::transitionFinish() {
    play(Sound::MainMenuMusic);
    constexpr const char* kInterstitialMarker = "chartboost.bin";
    // The first time the marker is missing, so it is only written; from the next entry on it is
    // found, and the interstitial is shown.
    if (frw::file::exists(kInterstitialMarker))
        frw::platform::SystemChartboost_showInterestitial();
    else
        frw::file::writeMarker(kInterstitialMarker);
    // After a race the race list is up instead, and the main menu under it must stay asleep.
    if (!returnedFromRace_) mainMenu_->enable();
    // Lets update start the entry clock.
    transitionFinished_ = true;
}

void SceneMenu::finalize() {
    if (auto* store = frw::game::achievements::getInstance()) {
        // Saved before it is taken off the scene. The store and the popups are shared objects that
        // this scene only borrowed, so both are popped.
        store->Save();
        pop(store);
    }
    if (auto* popups = frw::game::popupmanager::getInstance()) pop(popups);
    stop(Sound::MainMenuMusic);
    stop(Sound::SelectionMusic);
    // Callbacks and messages are cut off before the race is wound up, so that none arrives in a
    // half-closed scene.
    channels_.reset();
    registration_.reset();
    // Dropped before the race is finalized, since it follows one of the race's cars.
    camera_.reset();
    if (race_) race_->finalize();
}

void SceneMenu::update(float dt) {
    for (frw::res::manager* layer : std::initializer_list<frw::res::manager*>{
             mainMenu_.get(), optionsPanel_.get(), tracks_->popup.get(), cars_->popup.get(),
             exitQuestion_.get(), modes_.get(), raceSprites_.get(), raceDisplay_.get()})
        layer->update(dt);
    if (race_) race_->update(dt);
    // After the race, so that the camera follows the car to where this step has moved it.
    if (camera_) camera_->update(dt);

    switch (state_) {
        case MenuState::Tracks:
            updateTracksMenu(dt);
            countScore();
            break;
        case MenuState::Cars: updateCarsMenu(); break;
        case MenuState::Credits:
            creditsRoll_->update(dt);
            if (creditsRoll_->done()) hideCredits();
            break;
        // The roll must go on being updated while it fades, or creditsHidden would never be
        // reached. done() is not asked again here, which keeps hideCredits from being called a
        // second time.
        case MenuState::CreditsClosing: creditsRoll_->update(dt); break;
        case MenuState::UnlockEntering:
        case MenuState::UnlockShown:
        case MenuState::UnlockLeaving:
            if (unlockMessage_) unlockMessage_->update(dt);
            break;
        case MenuState::CarLocked:
        case MenuState::CarNotAllowed:
            if (carMessage_) carMessage_->update(dt);
            updateCarMessage();
            break;
        case MenuState::Review: review_->update(dt); break;
        default: break;
    }

    // From here on runs the entry, which happens once. The pause must be exceeded, not just met:
    // with steps of 0.5 from zero, the third reaches 1.5 and still returns, and the fourth goes
    // on.
    if (!transitionFinished_ || entryDone_) return;
    entryClock_ += dt;
    if (entryClock_ <= kEntryPause) return;
    entryDone_ = true;
    if (!returnedFromRace_) showWithAnimation();
    // The race was built in initialize but starts only now, and only if it got its track.
    if (race_ && race_->hasTrack()) race_->go();
}

void SceneMenu::showWithAnimation() {
    // One callback serves the whole menu, because the other fades last just as long as the
    // title's.
    title_->pathAlpha({0, 1}, kFade, kOnce, call(this, &SceneMenu::mainMenuShowed));
    // Overshoots its final size of 4 before settling on it.
    title_->pathScale({3.0f, 4.8f, 4.0f}, kFade);
    for (frw::res::button* item : std::initializer_list<frw::res::button*>{
             back_.get(), options_.get(), facebook_.get(), moreGames_.get(), credits_.get()})
        item->pathAlpha({0, 1}, kFade);
    for (frw::res::button* item : std::initializer_list<frw::res::button*>{
             play_.get(), leaderboard_.get(), achievements_.get()}) {
        item->pathAlpha({0, 1}, kFade);
        const float y = item->position().y;
        // Slides in from 20 units to the side, at the height where buildMainMenu put the key.
        item->tweenPosition({180, y}, {160, y}, kFade, kOnce);
    }
}

void SceneMenu::showMainMenu() {
    mainMenu_->disable();
    // The menu sleeps until this fade ends and mainMenuShowed wakes it, so keys that are still
    // half seen take no press.
    fadeIn(*title_, kPanelDelay, call(this, &SceneMenu::mainMenuShowed));
    for (frw::res::button* item : std::initializer_list<frw::res::button*>{
             play_.get(), leaderboard_.get(), achievements_.get(), options_.get(), credits_.get(),
             facebook_.get(), back_.get(), moreGames_.get()})
        fadeIn(*item, kPanelDelay);
}

void SceneMenu::mainMenuShowed() {
    mainMenu_->enable();
    // Asked after the menu is enabled, because showReview puts it back to sleep and the answer
    // wakes it.
    if (frw::game::requestreview::checkReview(4)) showReview();
}

void SceneMenu::showReview() {
    mainMenu_->disable();
    // There is one savedState_ for the review, the credits and the unlock message, so two of them
    // must not be open together: the second would overwrite the way back of the first.
    savedState_ = state_;
    state_ = MenuState::Review;
    review_->show(kFade);
}

void SceneMenu::hideMainMenu(bool atOnce) {
    mainMenu_->disable();
    const std::initializer_list<frw::res::element*> items{
        title_.get(),   play_.get(),     leaderboard_.get(), achievements_.get(), options_.get(),
        credits_.get(), facebook_.get(), back_.get(),        moreGames_.get()};
    if (atOnce) {
        for (frw::res::element* item : items) {
            // A fade still running would otherwise write its own alpha over the 0 set next.
            item->stopAllPaths();
            item->alpha(0);
        }
        return;
    }
    // The title stands for the whole menu here: if it is unseen, the rest is too, and fading out
    // would first make everything flash at full alpha.
    if (title_->alpha() <= 0) return;
    for (frw::res::element* item : items) fadeOut(*item);
}

void SceneMenu::showMenuGames() {
    modes_->disable();
    modes_->show(kFade);
}

void SceneMenu::hideMenuGames() {
    modes_->disable();
    modes_->hide(kFade);
}

void SceneMenu::showOptionsMenu() {
    optionsPanel_->disable();
    for (frw::res::element* item : std::initializer_list<frw::res::element*>{
             optionsTwitter_.get(), selected_.get(), sound_.get(), schemePicture_.get(),
             schemeNext_.get(), schemePrev_.get(), schemeLabel_.get()}) {
        item->visible(true);
        fadeIn(*item, kPanelDelay);
    }
    edit_->visible(true);
    // Shorter than the others, so the key is fully seen at 0.9 and the rest of the panel at 1.4.
    fadeIn(*edit_, kPanelDelay, {}, 0.5f);
    optionsBack_->visible(true);
    // The back key's fade carries the callback that wakes the panel.
    fadeIn(*optionsBack_, kPanelDelay, call(this, &SceneMenu::optionsShowed));
}

void SceneMenu::optionsShowed() {
    optionsPanel_->enable();
    // Has to follow the panel's enable, which would otherwise leave the edit key awake for a
    // scheme that has no buttons to edit.
    if (!steersByButtons(gameData().controlScheme)) edit_->disable();
}

void SceneMenu::hideOptionsMenu() {
    for (frw::res::element* item : std::initializer_list<frw::res::element*>{
             optionsTwitter_.get(), optionsBack_.get(), selected_.get(), sound_.get(),
             schemePicture_.get(), schemeNext_.get(), schemePrev_.get(), schemeLabel_.get(),
             edit_.get()})
        fadeOut(*item);
    optionsPanel_->disable();
}

void SceneMenu::changeScheme(int step) {
    GameData& data = gameData();
    // Adding the count keeps the sum from going negative when stepping back. With five schemes,
    // scheme 0 and step -1 give (0 - 1 + 5) % 5 = 4, and scheme 4 and step 1 give 0.
    const int scheme =
        (static_cast<int>(data.controlScheme) + step + kControlSchemeCount) % kControlSchemeCount;
    // Changed in memory only; it is saved when the player leaves by OptionsBack or EditControls.
    data.controlScheme = ControlScheme{scheme};
    showScheme();
    if (steersByButtons(data.controlScheme)) {
        optionsPanel_->push(edit_.get());
        edit_->enable();
    } else {
        optionsPanel_->pop(edit_.get());
        edit_->disable();
    }
}

void SceneMenu::showScheme() {
    const int scheme = static_cast<int>(gameData().controlScheme);
    schemePicture_->playAnimation(pListControllerName[scheme], kOnce);
    schemeLabel_->text(frw::text::get(pListControllerText[scheme]));
}

void SceneMenu::showCredits() {
    mainMenu_->disable();
    creditsRoll_->show(kFade);
    // Must come before the next line, as creditsHidden returns to this state.
    savedState_ = state_;
    state_ = MenuState::Credits;
    push(creditsRoll_.get(), kCreditsDepth);
}

void SceneMenu::hideCredits() {
    // The roll stays in the scene until its fade is over; creditsHidden then takes it out.
    creditsRoll_->hide(kFade, call(this, &SceneMenu::creditsHidden));
    state_ = MenuState::CreditsClosing;
}

void SceneMenu::creditsHidden() {
    // Restored before the menu comes back, so that a rating prompt raised at the end of the menu's
    // fade saves the menu's state and not CreditsClosing.
    state_ = savedState_;
    showMainMenu();
    pop(creditsRoll_.get());
}

void SceneMenu::onMessage(unsigned id, frw::message::parameters* /*params*/) {
    const MenuMessage message{id};
    // A button of the main menu released in the frame in which the back key asked whether to
    // leave would open its panel under the question, and strand the menu once it is answered.
    const bool mainMenuUp = state_ == MenuState::Idle || state_ == MenuState::Main;
    if (!mainMenuUp && (message == MenuMessage::Play || message == MenuMessage::Options ||
                        message == MenuMessage::Credits || message == MenuMessage::Exit))
        return;
    if (!takes(message)) return;
    // The first two handlers tell whether the message was theirs. What neither takes goes to the
    // options handler, which ignores what it doesn't know.
    if (!onMainMenuMessage(message) && !onRaceChoiceMessage(message)) onOptionsMessage(message);
}

bool SceneMenu::takes(MenuMessage message) const {
    // Two fingers may release keys of two panels in one frame, and the second would act on a
    // panel that the first has put away: the race list's back, released with its play, would
    // leave the cars awake under the choice of mode, and their play could then start a race
    // while a new cup rests, so that the car the cup unlocks would never be announced. A key
    // that left a new car's message would leave it half-closed for good.
    switch (message) {
        case MenuMessage::ModeChosen:
        case MenuMessage::BackFromModes: return state_ == MenuState::Modes;
        case MenuMessage::TrackPrev:
        case MenuMessage::TrackPlay:
        case MenuMessage::TrackNext:
        // The race list's keys are refused also while a cup is being given, when the state is
        // still Tracks.
        case MenuMessage::TracksBack: return state_ == MenuState::Tracks && !cupBeingAwarded();
        case MenuMessage::CarPrev:
        case MenuMessage::CarPlay:
        case MenuMessage::CarNext:
        case MenuMessage::CarsBack: return state_ == MenuState::Cars;
        // Play, Options, Credits and Exit have already been checked in onMessage; the remaining
        // messages pass in whatever state the menu is.
        default: return true;
    }
}

bool SceneMenu::onMainMenuMessage(MenuMessage message) {
    switch (message) {
        case MenuMessage::Play:
            hideMainMenu(false);
            showMenuGames();
            state_ = MenuState::Modes;
            return true;
        case MenuMessage::Leaderboard:
            if (frw::platform::SocialSystem_IsConnectedAndLogged()) {
                frw::platform::SocialSystem_Panel();
            } else {
                // Connecting ends later, in onCallback. The menu sleeps until either
                // SocialConnected or SocialErrorConnected arrives and wakes it.
                frw::platform::SocialSystem_Connect();
                mainMenu_->disable();
            }
            return true;
        case MenuMessage::Achievements: frw::platform::SocialSystem_AchievementsShow(); return true;
        case MenuMessage::Options:
            state_ = MenuState::Options;
            hideMainMenu(false);
            showOptionsMenu();
            return true;
        case MenuMessage::SocialPage:
            frw::platform::OpenUrl(frw::setting("url.socialPage"));
            return true;
        case MenuMessage::WebSite: frw::platform::OpenUrl(frw::setting("url.website")); return true;
        case MenuMessage::Exit:
            mainMenu_->disable();
            exitQuestion_->show(kFade);
            state_ = MenuState::ExitQuestion;
            return true;
        case MenuMessage::Credits:
            // Saves the state of the menu beneath, so the state must not be changed before this
            // call.
            showCredits();
            hideMainMenu(false);
            return true;
        case MenuMessage::ExitYes:
            exitQuestion_->disable();
            director::getInstance()->close();
            return true;
        case MenuMessage::ExitNo:
            mainMenu_->enable();
            exitQuestion_->hide(kFade);
            state_ = MenuState::Main;
            return true;
        case MenuMessage::ReviewYes:
            frw::platform::OpenUrl(frw::setting("url.store"));
            // After opening the store, a yes closes the prompt just as a no does.
            [[fallthrough]];
        case MenuMessage::ReviewNo:
            mainMenu_->enable();
            review_->hideAtOnce();
            state_ = savedState_;
            return true;
        default: return false;
    }
}

bool SceneMenu::onRaceChoiceMessage(MenuMessage message) {
    GameData& data = gameData();
    switch (message) {
        case MenuMessage::ModeChosen:
            stop(Sound::MainMenuMusic);
            play(Sound::SelectionMusic);
            hideMenuGames();
            showTracksMenu(false);
            return true;
        case MenuMessage::BackFromModes:
            hideMenuGames();
            showMainMenu();
            state_ = MenuState::Main;
            return true;
        case MenuMessage::TrackPrev:
            // Reset before the new race is shown, so that the time of the race just left doesn't
            // stand as its target. firstPlaceArrived handles the board's answer when it comes.
            data.attackTarget = kUnknownFirstPlace;
            menuTrackSetTrackInfo(data.getPrevTrackIndex());
            return true;
        case MenuMessage::TrackPlay: playTrack(); return true;
        case MenuMessage::TrackNext:
            data.attackTarget = kUnknownFirstPlace;
            menuTrackSetTrackInfo(data.getNextTrackIndex());
            return true;
        case MenuMessage::TracksBack:
            play(Sound::MainMenuMusic);
            stop(Sound::SelectionMusic);
            hideTracksMenu();
            showMenuGames();
            state_ = MenuState::Modes;
            // The lock belongs to the race that was shown and must not stay up over the choice of
            // mode.
            showLock(false);
            return true;
        case MenuMessage::CarPrev: moveCar(-1); return true;
        case MenuMessage::CarPlay: playCar(); return true;
        case MenuMessage::CarNext: moveCar(1); return true;
        case MenuMessage::CarsBack:
            hideCarsMenu();
            // The list returns without a fresh choice of mode, so the current race index still
            // holds.
            showTracksMenu(false);
            showLock(false);
            state_ = MenuState::Tracks;
            return true;
        default: return false;
    }
}

void SceneMenu::onOptionsMessage(MenuMessage message) {
    GameData& data = gameData();
    switch (message) {
        case MenuMessage::ScanlinesOn: scanlines_->show(true); break;
        case MenuMessage::ScanlinesOff: scanlines_->show(false); break;
        case MenuMessage::OptionsBack:
            hideOptionsMenu();
            showMainMenu();
            state_ = MenuState::Main;
            data.save();
            break;
        case MenuMessage::EditControls:
            // Keeps a second key from working while the scene is being changed.
            optionsPanel_->disable();
            director::getInstance()->setNextScene("SceneFakeToButtonsEdit");
            data.save();
            break;
        case MenuMessage::SchemeNext: changeScheme(1); break;
        case MenuMessage::SchemePrev: changeScheme(-1); break;
        default: break;
    }
}

void SceneMenu::onCallback(frw::callback::manager* channel) {
    // The system's back key sends the same message as the back button of the panel in view, so it
    // passes the same checks in onMessage. In the states not named here, this method leaves it
    // without effect.
    if (channel == manager::OnAndroidBackButton()) {
        switch (state_) {
            case MenuState::Idle:
            case MenuState::Main: send(MenuMessage::Exit); break;
            case MenuState::Options: send(MenuMessage::OptionsBack); break;
            case MenuState::Tracks:
                // As the back button, which sleeps while a new cup is given.
                if (!cupBeingAwarded()) send(MenuMessage::TracksBack);
                break;
            case MenuState::Cars: send(MenuMessage::CarsBack); break;
            default: break;
        }
    } else if (channel == manager::HttpRequestGET()) {
        // Answers to other requests come through the same channel; the first string tells whose
        // answer this is.
        if (channel->strings.empty() || channel->strings[0] != "Credits") return;
        std::string bytes = channel->data;
        // The file is written with a closing zero byte, one byte longer than what was received.
        bytes.push_back('\0');
        frw::file::writeAll("vx_credits.xml", bytes);
        const std::string path = frw::file::manager::getWriteablePath() + "/vx_credits.xml";
        // Takes the place of the roll that initialize made from the file shipped with the game.
        creditsRoll_ = make<frw::game::credits>(path.c_str(), kPixelScale);
    } else if (channel == manager::SocialFacebookPost()) {
        MyAchievements::record(Feat::SocialPost);
    } else if (channel == manager::SocialLeaderboardRequestFirstRankDone()) {
        firstPlaceArrived(channel->floats[0],
                          channel->strings.empty() ? std::string() : channel->strings[0]);
    } else if (channel == manager::SocialLeaderboardRequestRank()) {
        rankArrived(channel->ints[0]);
    } else if (channel == manager::TouchTap()) {
        // A tap counts only when the message has fully appeared. While it enters or leaves, the
        // state differs and the tap is ignored, so the fade out is started once.
        if (state_ == MenuState::UnlockShown && unlockMessage_ && unlockMessage_->isUnlocked()) {
            // Answers the pause made in showUnlock.
            frw::snd::manager::getInstance()->resumeCurrentMusic();
            unlockMessage_->hide(kFade, call(this, &SceneMenu::unlockMessageHidden));
            state_ = MenuState::UnlockLeaving;
        } else if (state_ == MenuState::Credits) {
            // Taps that follow find CreditsClosing and do nothing, so the roll isn't hidden twice.
            state_ = MenuState::CreditsClosing;
            hideCredits();
        }
    } else if (channel == manager::SocialConnected()) {
        frw::platform::SocialSystem_Panel();
        mainMenu_->enable();
    } else if (channel == manager::SocialErrorConnected()) {
        engine::messageBox("Error connect to Google Play", "Error Network");
        mainMenu_->enable();
    }
}

void SceneMenu::rankArrived(int rank) {
    // Zero and negative ranks are dropped: the button and the stored rank stay as they were.
    if (rank <= 0) return;
    // Read before the new rank is written over it. With nothing stored, a first rank of 500 counts
    // as a rise from 9999.
    const int previous = frw::file::readInt(kRankFile).value_or(kNoRank);
    // A smaller number is a better place. With 120 stored, 95 shows a rise, 120 no change and 130
    // a fall.
    if (rank < previous)
        leaderboard_->salita();
    else if (rank == previous)
        leaderboard_->stabile();
    else
        leaderboard_->discesa();
    frw::file::writeInt(kRankFile, rank);
    // True from 9999 up, so 9998 is the last rank shown as its own number.
    if (rank > kNoRank - 1)
        leaderboard_->text("+9999th");
    else if (rank <= 3)
        leaderboard_->text(std::array{"1st", "2nd", "3rd"}[rank - 1]);
    else
        leaderboard_->text(fmt::format("{}th", rank));
}

void SceneMenu::unlockMessageShowed() {
    unlockMessage_->unlock();
    // Only from here on can a tap close the message, as onCallback asks for both this state and
    // isUnlocked.
    state_ = MenuState::UnlockShown;
}

void SceneMenu::unlockMessageHidden() {
    // The race list's state comes back before its keys are woken, since takes would refuse their
    // messages in the state of the closing message.
    state_ = savedState_;
    wakeTrackKeys();
    MyAchievements::record(Feat::CarUnlockSeen);
    // The car has been announced and seen: stopped now, the game would announce it once more,
    // and count its achievement twice.
    saveProgress();
}

void SceneMenu::showUnlock(int car) {
    mainMenu_->disable();
    unlockMessage_ = make<MessageCharacterUnlock>(&gameData().car(car));
    // The message appears in two steps: unlockMessageShowed runs at the end of this fade, and a
    // tap after that starts the way out.
    unlockMessage_->show(kFade, call(this, &SceneMenu::unlockMessageShowed));
    push(unlockMessage_.get(), kCarMessageDepth);
    // Kept before the next line replaces it; unlockMessageHidden goes back to it.
    savedState_ = state_;
    state_ = MenuState::UnlockEntering;
    // The race list stays in view under the message, so its keys are put to sleep until
    // unlockMessageHidden wakes them.
    enableAll(trackButtons(), false);
    // Paused and not stopped, so that the closing tap can take the music up again. The jingle is
    // started after the pause.
    frw::snd::manager::getInstance()->pauseCurrentMusic();
    play(Sound::DriverUnlocked);
}

void SceneMenu::enableAll(const std::vector<frw::res::button*>& buttons, bool on) {
    // An empty list is simply passed over; the pointers themselves must not be null.
    for (frw::res::button* item : buttons) on ? item->enable() : item->disable();
}
