#pragma once

#include "game/data/race_properties.h"
#include "game/screens/widgets/briefing_panel.h"

/// Goes on from the briefing to the race.
class PreGaraContinue : public PixelButton {
public:
    PreGaraContinue();

protected:
    void onPressed() override;
};

/// The briefing before a race: what the race asks for, and a button to go on.
class PreGara : public BriefingPanel {
public:
    explicit PreGara(const RaceProperties& race);

    PreGaraContinue& continueButton() const { return static_cast<PreGaraContinue&>(button()); }
};
