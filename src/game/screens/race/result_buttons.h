#pragma once

#include <string>

#include "game/race/widgets/message_button.h"
#include "game/screens/race/race_messages.h"

// The buttons under the results. Each sends one message to its popup, and makes no sound of its
// own when a finger comes down.

class buttonResultRestart : public PixelButton {
public:
    buttonResultRestart();

protected:
    void onPressed() override;
};

class buttonResultMenu : public PixelButton {
public:
    buttonResultMenu();

protected:
    void onPressed() override;
};

class buttonResultFacebook : public PixelButton {
public:
    buttonResultFacebook();

protected:
    void onPressed() override;
};

class buttonEndPrecisionRestart : public MessageButton {
public:
    buttonEndPrecisionRestart()
        : MessageButton("PULSANTE play again", "PlayAgain", EndPrecisionMessage::Restart, {},
                        std::nullopt) {}
};

class buttonEndPrecisionMenu : public MessageButton {
public:
    buttonEndPrecisionMenu()
        : MessageButton("PULSANTE menu", "Key_Right", EndPrecisionMessage::Menu, {}, std::nullopt) {
    }
};

class buttonEndPrecisionFacebook : public MessageButton {
public:
    buttonEndPrecisionFacebook()
        : MessageButton("PULSANTE facebook", "Key_FBpost", EndPrecisionMessage::Share, {},
                        std::nullopt) {}
};

/// The three buttons in a row at the bottom of a result, the menu button pulsing. Only restart
/// and menu are shown; the share button is built for a network that this game does not post to.
template <class Restart, class Menu, class Share>
struct ResultButtons {
    explicit ResultButtons(float scale);
    void disable() const;

    Owned<Restart> restart;
    Owned<Menu> menu;
    Owned<Share> share;
};

/// Opens the maker's page on the social network and posts about this race. Answers the post's
/// text, which the network of this build does not take.
std::string postRaceToSocialNetwork();
