/*
 * Runs the race list, from building its panel to starting the chosen race. The panel is built
 * transparent, and each showing loads the mode's races, fills in the one under the cursor and
 * fades the pieces in. A cup newly won in arcade mode zooms in first: the end of its zoom hands
 * out the rewards and starts a pause, which updateTracksMenu counts down. Until then
 * cupBeingAwarded keeps the keys asleep. Play goes on to the car choice, or straight to the race
 * where the race itself names the car. The counter and the lock live outside the panel, so they
 * are shown and hidden separately.
 */
#include <fmt/core.h>

#include <optional>

#include "frw/core/director.h"
#include "frw/game/achievements.h"
#include "frw/game/popupmanager.h"
#include "frw/platform/platform.h"
#include "frw/res/particle/emitterquad.h"
#include "frw/res/scroll.h"
#include "frw/text/manager.h"
#include "frw/text/util.h"
#include "game/data/game_data.h"
#include "game/data/my_achievements.h"
#include "game/race/display/game_gui.h"
#include "game/race/items/game_items_manager.h"
#include "game/screens/menu/menu_panels.h"
#include "game/screens/menu/race_cursors.h"

using frw::core::director;

namespace {

constexpr float kFade = 1;
constexpr float kPanelDelay = 0.4f;
constexpr float kLockedAlpha = 0.5f;
constexpr float kCupPause = 1;
constexpr int kScoreCaption = 13;
/// The line under a race's name, by its type, each a format of the number it names.
enum RaceLine : unsigned {
    // These numbers go straight to frw::text::get, so each must stay in step with the text stored
    // under it.
    kCarsInRace = 309,
    kLapsOfEndurance = 310,
    kHeadToHead = 311,
    kConesToHit = 312,
    kLapTimeToBeat = 313,
    kChickensToCatch = 314,
    kTimeAttackTarget = 315,
};
/// Cups that the race list shows, and their stars and floating reward, by `RaceCup`.
constexpr const char* kCupIcons[] = {"Ico_Gold", "Ico_Silver", "Ico_Bronze"};
// The three cup arrays are indexed by the number of a RaceCup, so their order must follow that
// enum, and isCup has to be checked before any lookup.
constexpr const char* kCupStars[] = {"particles/starsMenuGold.plist",
                                     "particles/starsMenuSilver.plist",
                                     "particles/starsMenuBronze.plist"};
// Only the wording of the floating label. The points themselves reach the total from pendingScore,
// through countScore.
constexpr const char* kCupRewards[] = {"50.000", "25.000", "5.000"};
constexpr float kRewardSpeed = 100;
constexpr float kRewardScale = 3.2f;

// Read anew at each call, but a position worked out from it stays as it was, so
// track_cars_menu_delta must be set before the panel is built.
float delta() {
    return SceneMenu::track_cars_menu_delta;
}

/// The race's pictures are placed for a 2:3 screen; on any other they move with the panel, so
/// that they stay in its window on a tall screen as on a wide one.
Point onPanel(Point at) {
    // With a delta of 20 nothing moves; with a delta of 50, a picture meant for y = 230 stands at
    // 260.
    return {at.x, at.y + delta() - SceneMenu::kPanelsDropUpright};
}

/// A sprite in place of the one before, pushed into the panel.
void rebuild(Owned<frw::res::sprite>& slot, std::string_view frame, frw::res::manager* panel,
             Point at, float priority = kPriorityNormal) {
    // The look passes no alpha, so the caller sets it afterwards, or the new sprite would not
    // match a panel that is still hidden.
    slot = pixelSprite(frame, {.in = panel, .at = at, .priority = priority});
}

/// Gives the line under the race's name, and answers the icon of its type. None, after telling the
/// player, when the record's data cannot be read.
std::optional<const char*> describe(const RaceProperties& race, frw::res::font& info,
                                    bool timeAttack) {
    switch (race.type) {
        case RaceType::Race:
            // The player counts as well: five opponents are announced as six cars.
            info.text(frw::text::get(kCarsInRace), race.opponentCount() + 1);
            return "Ico_Race";
        case RaceType::Endurance:
            info.text(frw::text::get(kLapsOfEndurance), race.laps);
            return "Ico_Race";
        case RaceType::HeadToHead: info.text(frw::text::get(kHeadToHead)); return "Ico_HeadToHead";
        case RaceType::Attack: {
            const auto trial = race.timeTrial();
            if (!trial) {
                alertBadRaceData("RACE TIMEATTACK");
                return std::nullopt;
            }
            // The cast drops any fraction of the target lap, so the line shows a whole number.
            info.text(frw::text::get(timeAttack ? kTimeAttackTarget : kLapTimeToBeat),
                      static_cast<int>(trial->targetLap));
            return "Ico_TimeAttack";
        }
        case RaceType::Eliminator: return "Ico_Eliminator";
        case RaceType::Overtake: return "Ico_Overtake";
        case RaceType::Precision:
        // Both types keep their goal in the same mission data and differ only in the text, the
        // icon and the wording of the alert.
        case RaceType::Chicken: {
            const bool cones = race.type == RaceType::Precision;
            const auto mission = race.mission();
            if (!mission) {
                alertBadRaceData(cones ? "RACE PRECISION" : "RACE GALLINE IN FUGA");
                return std::nullopt;
            }
            info.text(frw::text::get(cones ? kConesToHit : kChickensToCatch), mission->hitsNeeded);
            return cones ? "Ico_Cones" : "Ico_ChickenCrushes";
        }
        default: return "Ico_Race";
    }
}

bool isCup(RaceCup cup) {
    // Relies on the enum listing the cups from Gold on, with None right after the last of them.
    return cup >= RaceCup::Gold && cup < RaceCup::None;
}

/// An arcade race is played once it is unlocked; the other modes' races, and every race while the
/// configuration unlocks them all, at once.
bool isOpen(const GameData& data, const RaceInfo& result) {
    return data.mode != GameMode::Arcade || data.unlockTracks || result.unlocked;
}

}  // namespace

// Groups the digits by thousands with dots and pads short scores to six digits: 950 gives
// "000.950", 25000 gives "025.000" and 1234567 gives "1.234.567".
std::string scoreText(int score) {
    if (score < 1'000'000) return fmt::format("{:03d}.{:03d}", score / 1000, score % 1000);
    return fmt::format("{}.{:03d}.{:03d}", score / 1'000'000, score / 1000 % 1000, score % 1000);
}

// Some entries can be null: a race without a cup has no cup sprite, and the pictures do not exist
// before the first race is filled in. Callers therefore test each one. The counter is left out
// because the car panel uses it too.
std::vector<frw::res::element*> SceneMenu::TrackPanel::objects() const {
    return {underSkin.get(),   skin.get(),         picture.get(), direction.get(),
            cup.get(),         type.get(),         record.get(),  name.get(),
            info.get(),        scoreCaption.get(), total.get(),   firstTime.get(),
            firstHolder.get(), play.get(),         next.get(),    prev.get(),
            back.get()};
}

std::vector<frw::res::button*> SceneMenu::trackButtons() const {
    return tracks_->buttons();
}

// Makes only what stays the same from race to race. The picture, direction, cup and type icon come
// from menuTrackSetTrackInfo, the skin from showTracksMenuOfMode, and the labels get their places
// in showTrackLabels.
void SceneMenu::buildTracksMenu() {
    tracks_ = std::make_unique<TrackPanel>();
    TrackPanel& panel = *tracks_;
    panel.popup = make<frw::res::menuPopup>("Menu Tracks");
    panel.popup->disableBackground();
    frw::res::menuPopup* popup = panel.popup.get();
    const Look label{.in = popup, .scale = 2, .alpha = 0};

    panel.underSkin = pixelSprite(
        "RaceUnderSkin",
        {.in = popup, .at = {160, delta() + 160}, .priority = kPriorityLow - 1, .alpha = 0});
    panel.name =
        pixelLabel("", {.in = popup, .at = {160, delta() + 55}, .scale = 2.4f, .alpha = 0});
    panel.info = pixelLabel("", {.in = popup, .at = {160, delta() + 75}, .scale = 2, .alpha = 0});
    panel.record = pixelSprite("Ico_Record", {.in = popup, .scale = 2.4f, .alpha = 0});
    Look left = label;
    left.align = Align::Left;
    left.scale = 2.4f;
    panel.scoreCaption = pixelLabel("", left);
    // The look is changed between labels, and each label takes it as it stands at that point: the
    // caption at 2.4, the total at 2 in yellow, the first time at 2 without a colour. Moving a
    // label changes its appearance.
    left.scale = 2;
    left.colour = Rgb8{255, 255, 0};
    panel.total = pixelLabel("", left);
    left.colour = std::nullopt;
    panel.firstTime = pixelLabel("-", left);
    panel.firstHolder = pixelLabel("", label);

    panel.makeKeys();
}

// Needs raceDisplay_ and both the race and the car panel, keys included, since it places the keys
// of both. The counter comes first because its height sets the row they stand on.
void SceneMenu::buildLock() {
    counter_ = pixelLabel(
        "00/00", {.in = raceDisplay_.get(), .scale = 2, .alpha = 0, .align = Align::Right});
    lockBackground_ = colourQuad("background lucchetto", {320, 70},
                                 {.in = raceDisplay_.get(),
                                  .at = {160, 190 + blackBand},
                                  .priority = kPriorityHigh,
                                  .alpha = 0});
    lock_ = pixelSprite("Ico_Locked", {.in = raceDisplay_.get(),
                                       .at = {160, 190 + blackBand},
                                       .priority = kPriorityHigh + 1,
                                       .alpha = 0});
    // The play buttons stand two counters' height above the bottom, the counter unscaled.
    const float playY = 440 - 2 * counter_->size().height + (isWideScreen() ? -24.0f : blackBand);
    // Both panels get the same row, so the keys stay put when the race list gives way to the car
    // list.
    for (const auto& [play, next, prev] :
         {std::tuple<frw::res::button*, frw::res::button*, frw::res::button*>{
              tracks_->play.get(), tracks_->next.get(), tracks_->prev.get()},
          {cars_->play.get(), cars_->next.get(), cars_->prev.get()}}) {
        play->position({160, playY});
        // The two arrows mirror each other about x = 160: at a width of 20, next stands at 320 -
        // 80 + 18 = 258 and prev at 80 - 18 = 62.
        next->position({320 - next->size().width * 4 + 18, playY});
        prev->position({prev->size().width * 4 - 18, playY});
    }
}

void SceneMenu::showTracksMenu(bool atOnce) {
    GameData& data = gameData();
    switch (data.mode) {
        case GameMode::Arcade:
            // The order matters: the cursor can only be held within the list once the new mode's
            // list is loaded, and showing the panel reads the race under that cursor.
            data.loadTracksOfMode();
            holdRaceCursorInList();
            showTracksMenuArcade(atOnce);
            break;
        case GameMode::TimeAttack:
            data.loadTracksOfMode();
            holdRaceCursorInList();
            showTracksMenuTimeAttack(atOnce);
            break;
        default: break;
    }
}

void SceneMenu::showTracksMenuOfMode(bool atOnce, bool timeAttack) {
    TrackPanel& panel = *tracks_;
    frw::res::menuPopup* popup = panel.popup.get();
    GameData& data = gameData();
    // Comes before the loops below, which can only show sprites that exist. state_ is not yet
    // Tracks here, so on a hidden panel the new sprites start transparent.
    menuTrackSetTrackInfo(data.raceIndex());
    // The frame depends on the mode, so the skin is made again at each showing. showTrackLabels
    // later places the holder's name relative to it.
    rebuild(panel.skin, timeAttack ? "Skin_TimeAttack" : "Skin_Mission", popup,
            {160, delta() + 220}, kPriorityLow);

    const bool open = isOpen(data, data.currentResult());
    for (frw::res::element* item : panel.objects()) {
        if (!item) continue;
        item->visible(true);
        // A piece already on an alpha path, such as a cup that showCup has just set zooming, keeps
        // its own fade instead of jumping to full.
        if (atOnce && !item->isPathAlpha()) item->alpha(1);
    }
    if (atOnce) {
        popup->show(kFade, call(this, &SceneMenu::menuTrackShowed));
    } else {
        popup->disable();
        for (frw::res::element* item : panel.objects()) {
            if (!item) continue;
            // One piece alone carries the callback, so that it comes once for the whole fade. The
            // under-skin suits this: it exists from the build on and is never rebuilt.
            const bool carriesEnd = item == panel.underSkin.get();
            item->pathAlpha({0, 1}, kFade, kOnce,
                            carriesEnd ? call(this, &SceneMenu::menuTrackShowed) : CallAction(),
                            kPanelDelay);
        }
        // Has to follow the loop, which has just given the play key a path to full alpha; on a
        // closed race it stops at half.
        if (!open) panel.play->pathAlpha({0, kLockedAlpha}, kFade, kOnce, {}, kPanelDelay);
    }
    if (!open) panel.play->disable();
    // The counter belongs to whichever of the two panels shows.
    counter_->stopAllPaths();
    // The paths are stopped first because a fade-out begun by hideTracksMenu would go on pulling
    // this alpha towards 0.
    counter_->alpha(1);

    // Runs after the loop that made every piece visible, since it hides again those that the mode
    // does not use.
    showTrackLabels(timeAttack);
    state_ = MenuState::Tracks;
    if (timeAttack) askFirstPlace();
}

void SceneMenu::showTrackLabels(bool timeAttack) {
    TrackPanel& panel = *tracks_;
    panel.firstTime->text("-");
    panel.firstHolder->text("");
    panel.scoreCaption->text(frw::text::get(kScoreCaption));
    showTotalScore();

    const float captionY = delta() + 332;
    // 4 * 0.6 is the 2.4 at which the icon was built: a width of 10 becomes 24. The caption,
    // aligned left, then starts at 30 - 12 = 18, level with the left edge of an icon centred on
    // 30.
    const float recordWidth = panel.record->size().width * 4 * 0.6f;
    panel.scoreCaption->position({30 - recordWidth / 2, captionY});
    // Depends on the width of the caption, so the caption's text must already be set; a longer
    // translation pushes the total to the right.
    panel.total->position({30 + panel.scoreCaption->size().width * 4 * 0.6f, captionY});
    counter_->position({300, captionY});
    panel.record->position({30, delta() + (timeAttack ? 332.0f : 310.0f)});
    panel.firstTime->position({30 + recordWidth, delta() + 310});
    panel.firstHolder->position(panel.skin->position() + Point{75, 10});
    panel.scoreCaption->visible(!timeAttack);
    panel.total->visible(!timeAttack);
    panel.firstHolder->visible(timeAttack);
}

// Called when the fade-in ends. The player may have left the list by then, hence the test of the
// state.
void SceneMenu::menuTrackShowed() {
    // The keys wake when a new cup's rewards are given; a tap before would drop the cup with
    // them.
    if (state_ != MenuState::Tracks || cupBeingAwarded()) return;
    tracks_->popup->enable();
    wakeTrackKeys();
    // A car whose cups were reached, but whose announcement the game was stopped before, is
    // announced now.
    checkUnlock();
}

void SceneMenu::wakeTrackKeys() {
    enableAll(trackButtons(), true);
    // enableAll wakes the play key with the others, so a closed race puts it back to sleep
    // afterwards.
    if (!isOpen(gameData(), gameData().currentResult())) tracks_->play->disable();
}

void SceneMenu::hideTracksMenu() {
    frw::platform::System_HideLoading();
    tracks_->popup->disable();
    for (frw::res::element* item : tracks_->objects())
        if (item) item->pathAlpha({1, 0}, kFade);
    // Starts from the counter's present alpha, so a counter already partly faded does not flash.
    counter_->pathAlpha({counter_->alpha(), 0}, kFade);
}

void SceneMenu::menuTrackSetTrackInfo(int index) {
    TrackPanel& panel = *tracks_;
    frw::res::menuPopup* popup = panel.popup.get();
    GameData& data = gameData();
    // An empty list has no race to show. Otherwise the index must lie within the list, as nothing
    // below checks it.
    if (data.tracks.empty()) return;
    const RaceProperties& race = data.tracks[static_cast<size_t>(index)];
    // The results run parallel to the tracks: one index serves both lists.
    RaceInfo& result = data.raceInfos[static_cast<size_t>(index)];
    // The under-skin's alpha tells whether the panel can be seen at all, even when the state is
    // not Tracks.
    const bool shown = state_ == MenuState::Tracks || panel.underSkin->alpha() > 0;
    const float alpha = shown ? 1.0f : 0.0f;

    rebuild(panel.picture, race.icon, popup, onPanel({90, 230}));
    rebuild(panel.direction, race.inverse ? "Direction_Inverse" : "Direction_Normal", popup,
            onPanel({30, 235}));
    for (frw::res::element* item :
         std::initializer_list<frw::res::element*>{panel.picture.get(), panel.direction.get()})
        item->alpha(alpha);
    showCup(result, alpha);

    panel.name->text(frw::text::get(race.name));
    const std::optional<const char*> typeIcon = describe(race, *panel.info, data.inTimeAttack());
    if (!typeIcon) return;
    rebuild(panel.type, *typeIcon, popup, onPanel({160, 120}));
    panel.type->alpha(alpha);

    const bool open = isOpen(data, result);
    showLock(!open);
    // On a hidden panel the key stays at 0 either way; on a visible one it gets 1 for an open race
    // and 0.5 for a closed one.
    panel.play->alpha(open ? alpha : std::min(alpha, kLockedAlpha));
    // showCup above may just have set a cup landing, so it has to run before this test; until the
    // rewards are given even an open race cannot be played.
    open && !cupBeingAwarded() ? panel.play->enable() : panel.play->disable();

    // The first place of the race before is no longer that of the one shown.
    panel.firstTime->text("-");
    panel.firstHolder->text("");
    if (isRacedForPlace(race.type) || race.type == RaceType::Attack) askFirstPlace();
}

void SceneMenu::showCup(RaceInfo& result, float alpha) {
    TrackPanel& panel = *tracks_;
    GameData& data = gameData();
    panel.cup.reset();
    // With no cup to show the slot stays empty, which objects() and cupShowedAfterRace both allow
    // for.
    if (data.inTimeAttack() || !isCup(result.bestCup)) return;
    rebuild(panel.cup, kCupIcons[static_cast<int>(result.bestCup)], panel.popup.get(),
            onPanel({235, 230}));
    // A first gold cup whose landing the game was stopped in, before its rewards were given,
    // still has them to give: it lands again.
    const bool landingCut = result.firstGold && result.rewardPending && !result.improved;
    if ((result.improved || landingCut) && data.mode == GameMode::Arcade) {
        // A cup won in the race just run zooms in, once.
        result.improved = false;
        // The flag is saved as spent before the zoom is over. If the game stops midway, only a
        // first gold with its reward still pending lands again, through landingCut.
        data.save();
        cupLanding_ = true;
        panel.cup->pathScale({8.0f, 4.0f}, 1.5f, kOnce, call(this, &SceneMenu::cupShowedAfterRace));
        panel.cup->pathAlpha({0, 1}, kFade);
    } else {
        panel.cup->alpha(alpha);
    }
}

// Only asks; the labels keep their dash until firstPlaceArrived fills them. A race without a
// leaderboard sends no request.
void SceneMenu::askFirstPlace() const {
    if (const std::string* board = gameData().currentLeaderboardId())
        frw::platform::SocialSystem_LeaderboardRequestFirstRank(*board);
}

void SceneMenu::firstPlaceArrived(float milliseconds, const std::string& holder) {
    GameData& data = gameData();
    // The time comes in milliseconds and is kept in seconds: 83450 becomes 83.45.
    const float seconds = milliseconds / 1000;
    const std::string time = GameGui::convertFloatToTimeFormat(seconds);
    if (data.inTimeAttack()) {
        tracks_->firstTime->text(time);
        std::string lines;
        // Puts each word of the holder's name on a line of its own, so "Ann Lee" takes two lines
        // on the skin.
        for (const std::string& word : frw::text::util::split(holder, " ")) lines += word + "\n";
        tracks_->firstHolder->text(lines);
    } else {
        tracks_->firstHolder->visible(false);
        tracks_->firstTime->text(fmt::format("{} ({})", time, holder));
    }
    data.attackTarget = seconds;
    data.attackHolder = holder;
}

void SceneMenu::updateTracksMenu(float dt) {
    const GameData& data = gameData();
    const int races = static_cast<int>(data.tracks.size());
    const int cursor = data.raceIndex();
    // The cursor counts from zero: the first of twelve races reads "01/12".
    counter_->text(fmt::format("{:02d}/{:02d}", cursor + 1, races));
    // The list does not wrap around, so the arrow that would lead past either end is hidden.
    tracks_->prev->visible(cursor > 0);
    tracks_->next->visible(cursor + 1 < races);
    if (trackCupDelay_ > 0) {
        trackCupDelay_ -= dt;
        if (trackCupDelay_ < 0) {
            wakeTrackKeys();
            checkUnlock();
        }
    }
}

void SceneMenu::showLock(bool shown) {
    if (shown) {
        lockBackground_->visible(true);
        lock_->visible(true);
        // Fades from the present alpha, so stepping between two closed races leaves the band as it
        // is while the lock pulses from 4 to 4.4 and back.
        lockBackground_->pathAlpha({lockBackground_->alpha(), 0.5f}, 0.5f);
        lock_->pathAlpha({lock_->alpha(), 1.0f}, 0.5f);
        lock_->pathScale({4.0f, 4.4f, 4.0f}, 0.5f);
    } else {
        lockBackground_->pathAlpha({lockBackground_->alpha(), 0.0f}, 0.5f);
        lock_->pathAlpha({lock_->alpha(), 0.0f}, 0.5f);
        lock_->scale(4);
    }
}

void SceneMenu::cupShowedAfterRace() {
    // Clearing this and starting the pause in the same call leaves no frame in between where
    // cupBeingAwarded would let a tap through.
    cupLanding_ = false;
    // The keys rest a moment more, then wake and announce a car that the cup unlocks.
    trackCupDelay_ = kCupPause;
    enableAll(trackButtons(), false);
    GameData& data = gameData();
    RaceInfo& result = data.currentResult();
    if (!tracks_->cup || !isCup(result.bestCup)) return;
    const int cup = static_cast<int>(result.bestCup);
    const Point at = tracks_->cup->position();
    frw::res::particle::emitterquad::create(raceDisplay_.get(), kCupStars[cup], at);

    if (result.rewardPending) {
        result.rewardPending = false;
        showReward(kCupRewards[cup], at);
        if (result.bestCup == RaceCup::Gold) {
            // Only the first gold of a race adds to the count, since the flag is cleared here;
            // winning gold there again still brings points.
            if (result.firstGold) {
                result.firstGold = false;
                ++data.goldCount;
                MyAchievements::record(Feat::FirstGoldCup);
            }
            play(Sound::GoldCupWin);
        } else {
            play(Sound::SilverBronzeCupWin);
        }
        // The cup no longer zooms in once its landing has begun, so its rewards, counted now,
        // are kept at once: otherwise they would be lost for good.
        saveProgress();
    }
}

void SceneMenu::saveProgress() {
    // The achievements first: a save of the flags alone would leave them uncounted for good.
    if (auto* store = frw::game::achievements::getInstance()) store->Save();
    gameData().save();
}

void SceneMenu::showReward(const char* points, Point at) {
    auto* popups = frw::game::popupmanager::getInstance();
    // The popup is created with the pending score as its text, which is replaced below by the
    // reward of this one cup. Without a popup manager nothing floats, but the reward still counts,
    // as the caller books it separately.
    frw::game::popupfont* reward =
        popups ? popups->addPopupText(kMenuFont, gameData().pendingScore, at.x, at.y, kRewardSpeed)
               : nullptr;
    frw::res::font* label = reward ? reward->label() : nullptr;
    if (!label) return;
    // It rises from the cup, whatever the race behind the menu does with the scroll.
    frw::res::scroll::pop(label);
    label->position(at);
    label->scale(kRewardScale);
    label->text(points);
}

// Announces one car per call, the first in the list that is due. With 6 golds and two unannounced
// cars needing 3 and 5, this call shows one and the next call the other. Car 0 is never announced.
void SceneMenu::checkUnlock() {
    GameData& data = gameData();
    const int golds = data.recountGolds();
    for (size_t car = 1; car < data.cars.size() && car < data.carUnlockShown.size(); ++car) {
        if (data.carUnlockShown[car]) continue;
        const int needed = data.cars[car].cups;
        // A car that needs no cups is skipped, as there is nothing to have unlocked.
        if (golds > 0 && needed > 0 && needed <= golds) {
            data.carUnlockShown[car] = true;
            showUnlock(static_cast<int>(car));
            return;
        }
    }
}

void SceneMenu::playTrack() {
    GameData& data = gameData();
    storeRaceCursor();
    if (data.mode != GameMode::Arcade) {
        if (const std::string* board = data.currentLeaderboardId()) {
            // Cleared before the request, so that the ranks of another race's board are not taken
            // for this one's.
            data.bestRanks.clear();
            frw::platform::SocialSystem_LeaderboardRequestBestRanks(*board);
        }
        hideTracksMenu();
        showCarsMenu();
        state_ = MenuState::Cars;
        return;
    }
    const RaceProperties& race = data.currentRace();
    switch (race.type) {
        case RaceType::Attack: {
            // A time trial names its own car, so the car choice is skipped. If the data cannot be
            // read, the player is told and the race list stays as it is.
            const auto trial = race.timeTrial();
            if (!trial) return alertBadRaceData("TIME ATTACK");
            data.currentCar = trial->carNumber;
            return startRace(*tracks_->popup);
        }
        case RaceType::Precision:
        case RaceType::Chicken: {
            const auto mission = race.mission();
            // Here the car is optional in the data, so it must be present as well as the mission
            // before the race can start.
            if (!mission || !mission->carNumber) return alertBadRaceData("RACE PRECISION");
            data.currentCar = *mission->carNumber;
            return startRace(*tracks_->popup);
        }
        default:
            hideTracksMenu();
            showCarsMenu();
            state_ = MenuState::Cars;
    }
}

// Leaving the Tracks state keeps a late menuTrackShowed from waking the keys again, and disabling
// the panel stops a second tap. The save keeps the chosen race and car before the scene changes.
void SceneMenu::startRace(frw::res::menuPopup& panel) {
    state_ = MenuState::Idle;
    panel.disable();
    gameData().save();
    director::getInstance()->setNextScene("SceneFakeToGame");
}

void SceneMenu::showTotalScore() {
    tracks_->total->text(scoreText(gameData().totalScore));
}

void SceneMenu::countScore() {
    // One step every second frame, in ever smaller amounts, so that the total seems to count up.
    if (++scoreFrames_ < 2) return;
    scoreFrames_ = 0;
    GameData& data = gameData();
    if (data.pendingScore <= 0) return;
    // Each amount is taken at most once per step, so a step moves at most 1111 points. 1234
    // pending falls to 123, then 12, then 1, then 0, which slows the count towards its end.
    for (const int amount : {1000, 100, 10, 1}) {
        if (data.pendingScore >= amount) {
            data.pendingScore -= amount;
            data.totalScore += amount;
        }
    }
    // Saving and reporting wait for the end of the count, so the leaderboard gets the final total
    // once and not every step on the way.
    if (data.pendingScore <= 0) {
        data.pendingScore = 0;
        data.save();
        frw::platform::SocialSystem_LeaderboardReportScore(data.totalScore,
                                                           totalScoreLeaderboard());
    }
    showTotalScore();
}
