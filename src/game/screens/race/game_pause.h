#pragma once

#include "frw/message/listener.h"
#include "frw/message/registration.h"
#include "frw/res/menu_popup.h"
#include "game/race/widgets/message_button.h"

/// The pause popup: resume, restart, or leave for the menu after a second question.
class GamePause : public frw::res::menuPopup, public frw::message::listener {
public:
    /// Hidden.
    GamePause();

    /// Always in the first layout.
    void show(float time, CallAction end = {}, float delay = frw::res::kNoDelay) override;
    void hide(float time, CallAction end = {}, float delay = frw::res::kNoDelay) override;
    void onMessage(unsigned id, frw::message::parameters* params) override;

    const frw::res::font& title() const { return *title_; }
    frw::res::button& resumeButton() const { return *resume_; }
    frw::res::button& restartButton() const { return *restart_; }
    frw::res::button& exitButton() const { return *exit_; }
    frw::res::button& confirmButton() const { return *confirm_; }
    frw::res::button& cancelButton() const { return *cancel_; }

private:
    void showed();
    void hidden() {}
    void disableAnswers();
    /// The first layout, or the question whether to leave.
    void ask(bool leaving);

    Owned<frw::res::font> title_;
    Owned<MessageButton> resume_;
    Owned<MessageButton> restart_;
    Owned<MessageButton> exit_;
    Owned<MessageButton> confirm_;
    Owned<MessageButton> cancel_;
    frw::message::Registration registration_;
};
