#pragma once

#include <array>
#include <string>
#include <vector>

#include "frw/core/director.h"
#include "frw/res/font.h"
#include "frw/res/menu_popup.h"
#include "frw/res/owned.h"
#include "frw/res/sprite.h"
#include "game/screens/menu/menu_buttons.h"
#include "game/screens/menu/scene_menu.h"

/// A choice among several, in a popup over its skins, with the keys to take the one shown, to see
/// the next or the one before, and to go back.
template <class Play, class Next, class Prev, class Back>
struct ChoicePanel {
    std::vector<frw::res::button*> buttons() const {
        return {play.get(), next.get(), prev.get(), back.get()};
    }

    /// Makes the four keys, unseen, in the popup, and leaves the popup disabled until it shows.
    void makeKeys() {
        play = make<Play>();
        next = make<Next>();
        prev = make<Prev>();
        back = make<Back>();
        back->priority(kBackKeyPriority);
        for (frw::res::button* item : buttons()) {
            item->alpha(0);
            popup->push(item);
        }
        popup->disable();
    }

    Owned<frw::res::menuPopup> popup;
    Owned<frw::res::sprite> underSkin;
    Owned<frw::res::sprite> skin;
    Owned<Play> play;
    Owned<Next> next;
    Owned<Prev> prev;
    Owned<Back> back;
};

/// The choice of race within a mode.
struct SceneMenu::TrackPanel
    : ChoicePanel<buttonTrackPlay, buttonTrackNext, buttonTrackPrev, buttonTrackBack> {
    /// What fades in and out with the panel.
    std::vector<frw::res::element*> objects() const;

    Owned<frw::res::sprite> picture;
    Owned<frw::res::sprite> direction;
    Owned<frw::res::sprite> cup;
    Owned<frw::res::sprite> type;
    Owned<frw::res::sprite> record;
    Owned<frw::res::font> name;
    Owned<frw::res::font> info;
    Owned<frw::res::font> scoreCaption;
    Owned<frw::res::font> total;
    Owned<frw::res::font> firstTime;
    Owned<frw::res::font> firstHolder;
};

/// The choice of car.
struct SceneMenu::CarPanel
    : ChoicePanel<buttonCarsPlay, buttonCarsNext, buttonCarsPrev, buttonCarsBack> {
    std::vector<frw::res::element*> objects() const;

    Owned<frw::res::font> name;
    Owned<frw::res::sprite> pilot;
    Owned<frw::res::sprite> car;
    std::array<Owned<frw::res::sprite>, 3> stars;
    std::array<Owned<frw::res::font>, 3> captions;
    Owned<frw::res::sprite> record;
    Owned<frw::res::font> goldCaption;
    Owned<frw::res::font> golds;
};

/// A call of one of the menu's steps, once the animation that carries it has ended.
template <class Member>
CallAction call(SceneMenu* menu, Member member) {
    return frw::core::director::createCallbackWithoutAutorelease(menu, member);
}

/// "012.345", or "1.234.567" from a million on.
std::string scoreText(int score);
/// The online leaderboard of every player's total score.
std::string totalScoreLeaderboard();
