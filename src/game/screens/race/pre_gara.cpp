/*
 * Chooses the briefing for the race's type and builds the panel that shows it. The text is worked
 * out once, in PreGara's constructor, so it does not follow later changes to the game data. The
 * button only sends Continue; SceneGame slides the panel out and moves on.
 */
#include "game/screens/race/pre_gara.h"

#include "engine/device.h"
#include "frw/text/manager.h"
#include "game/data/game_data.h"

namespace {

constexpr float kTextScale = 2.4f;

enum BriefingText : unsigned {
    kRaceBriefing = 9007,
    kEnduranceBriefing = 9008,
    kHeadToHeadBriefing = 9009,
    kAttackBriefing = 9010,
    kConesBriefing = 9011,
    kChickensBriefing = 9012,
    kTimeAttackBriefing = 9013,
};

/// Empty for the types that have no briefing, and for a mission whose data is too short.
std::string briefing(const RaceProperties& race) {
    const auto text = [](BriefingText id) { return frw::text::get(id); };
    switch (race.type) {
        case RaceType::Race: return text(kRaceBriefing);
        case RaceType::Endurance: return text(kEnduranceBriefing);
        case RaceType::HeadToHead: return text(kHeadToHeadBriefing);
        case RaceType::Attack:
            return text(gameData().inTimeAttack() ? kTimeAttackBriefing : kAttackBriefing);
        case RaceType::Precision:
        case RaceType::Chicken: {
            const std::optional<Mission> mission = race.mission();
            // The panel is still built after this message, with an empty text.
            if (!mission) {
                engine::messageBox("Script Error! il parametro data non e' corretto!",
                                   "RACE PRECISION");
                return {};
            }
            const bool cones = race.type == RaceType::Precision;
            // The text is a pattern that takes the number of hits, so with hitsNeeded at 10 it is
            // filled in with 10.
            return frw::text::format(text(cones ? kConesBriefing : kChickensBriefing),
                                     mission->hitsNeeded);
        }
        default: return {};
    }
}

}  // namespace

PreGaraContinue::PreGaraContinue()
    : PixelButton("PULSANTE continue pregara", "Key_Right", {.stretched = true}) {}

void PreGaraContinue::onPressed() {
    send(GameMessage::Continue);
    // SceneGame starts this same sound once the panel has gone, so the stop has to come before
    // that.
    stop(Sound::GridMusic);
}

PreGara::PreGara(const RaceProperties& race)
    : BriefingPanel("Pre Gara Layer", make<PreGaraContinue>(), briefing(race), kTextScale) {}
