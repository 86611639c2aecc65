/*
 * Runs the pause popup, which has two faces: resume, restart and exit, or the question about
 * leaving with its yes and no. ask() swaps the faces by text and visibility, and every button
 * reports to onMessage(), which resumes, restarts or changes to the menu scene. The two answers
 * are members of the popup only for part of its life: show() and hide() take them out, and
 * showed() puts them in.
 */
#include "game/screens/race/game_pause.h"

#include "frw/core/director.h"
#include "frw/text/manager.h"
#include "game/screens/race/race_messages.h"
#include "game/screens/race/race_sounds.h"

namespace {

enum PauseText : unsigned { kPausedTitle = 100, kLeaveQuestion = 102 };

constexpr float kRow = 240;

// All five buttons share the row at y 240, so callers choose only the x.
Owned<MessageButton> pauseButton(const char* name, const char* frame, PauseMessage message, float x,
                                 Sound click) {
    return make<MessageButton>(name, frame, message, Look{.at = {x, kRow}, .stretched = true},
                               click);
}

}  // namespace

GamePause::GamePause()
    : menuPopup("MENU PAUSE"), registration_(listenerName(PauseMessage{}), *this) {
    title_ = pixelLabel(frw::text::get(kPausedTitle), {.at = {160, 150}, .stretched = true});
    title_->pathScale({4, 4.2f, 4}, 1, kLoop);
    resume_ = pauseButton("PULSANTE pausa ritorna al gioco", "Key_Left", PauseMessage::Resume, 60,
                          Sound::Back);
    // The key shares its frame with the lists' back arrows; its face says "go on" instead.
    resume_->attachIcon(pixelSprite("ResumeFace", {.stretched = true}));
    restart_ =
        pauseButton("PULSANTE pausa rigioca", "PlayAgain", PauseMessage::Restart, 160, Sound::Tap);
    exit_ = pauseButton("PULSANTE pausa exit to menu", "Exit_and_No", PauseMessage::ExitAsked, 260,
                        Sound::Tap);
    confirm_ = pauseButton("PULSANTE pausa exit to menu YES", "Confirm",
                           PauseMessage::ExitConfirmed, 110, Sound::Tap);
    cancel_ = pauseButton("PULSANTE pausa exit to menu NO", "Exit_and_No",
                          PauseMessage::ExitCancelled, 210, Sound::Back);
    confirm_->visible(false);
    cancel_->visible(false);
    background().scale(background().scale() * 4);

    // The two answers are left out on purpose; showed() pushes them later.
    push(resume_.get());
    push(restart_.get());
    push(exit_.get());
    push(title_.get());
    hideAtOnce();
}

// The caller's end action is not used, because the popup needs that slot for showed().
void GamePause::show(float time, CallAction /*end*/, float delay) {
    confirm_->pop();
    cancel_->pop();
    // Returns to the first face, in case the popup was last left with the question up.
    ask(false);
    // An earlier resume has disabled resume and exit, and nothing else enables them again.
    for (MessageButton* button : {resume_.get(), exit_.get(), restart_.get()}) button->enable();
    menuPopup::show(time, CallAction(*this, &GamePause::showed), delay);
}

// Can run twice in one pause, from ask() and again when the popup has appeared. The manager test
// keeps an answer from being pushed a second time.
void GamePause::showed() {
    // They stay hidden until the player asks to leave.
    for (MessageButton* answer : {confirm_.get(), cancel_.get()})
        if (answer->getManager() != this) push(answer);
}

// The answers leave first, so the base hide() works without them. As in show(), the caller's end
// action is not used.
void GamePause::hide(float time, CallAction /*end*/, float delay) {
    confirm_->pop();
    cancel_->pop();
    menuPopup::hide(time, CallAction(*this, &GamePause::hidden), delay);
}

void GamePause::disableAnswers() {
    for (MessageButton* button : {resume_.get(), exit_.get(), confirm_.get(), cancel_.get()})
        button->disable();
}

void GamePause::ask(bool leaving) {
    // The question may come before the popup has faded in, and with it the two answers.
    if (leaving) showed();
    title_->text(frw::text::get(leaving ? kLeaveQuestion : kPausedTitle));
    for (MessageButton* button : {resume_.get(), restart_.get(), exit_.get()})
        button->visible(!leaving);
    for (MessageButton* button : {confirm_.get(), cancel_.get()}) {
        button->visible(leaving);
        // Resuming disables the answers too, so they are enabled afresh whenever the question is
        // put.
        if (leaving) button->enable();
    }
}

void GamePause::onMessage(unsigned id, frw::message::parameters* /*params*/) {
    switch (PauseMessage{id}) {
        case PauseMessage::Resume:
            hide(1);
            disableAnswers();
            // Sent at once, without waiting for the popup to finish hiding.
            return send(GameMessage::Resume);
        case PauseMessage::Restart:
            disableAnswers();
            // The popup is not hidden on this path; only the sounds are stopped before the restart
            // is requested.
            stopRaceSounds();
            stop(Sound::GridMusic);
            return send(GameMessage::RestartFromPause);
        case PauseMessage::ExitAsked: return ask(true);
        case PauseMessage::ExitConfirmed:
            disableAnswers();
            stopRaceSounds();
            stop(Sound::GridMusic);
            // Leaving from the pause records nothing, and the menu opens on its first page.
            return frw::core::director::getInstance()->setNextScene(
                "SceneFakeToMenu", frw::core::director::TransitionType::Fade, 1);
        // Goes back to the first face only. The popup stays up and no game message is sent.
        case PauseMessage::ExitCancelled: return ask(false);
    }
}
