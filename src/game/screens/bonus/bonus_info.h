#pragma once

#include <string_view>

#include "game/screens/widgets/briefing_panel.h"

/// To the bonus game.
enum class BonusMessage : unsigned { InstructionsClosed };

constexpr std::string_view listenerName(BonusMessage) {
    return "BONUS";
}

class BonusInfoContinue : public MessageButton {
public:
    BonusInfoContinue();
};

/// The instructions of the bonus game, laid out as the briefing before a race.
class BonusInfo : public BriefingPanel {
public:
    BonusInfo();

    BonusInfoContinue& continueButton() const { return static_cast<BonusInfoContinue&>(button()); }
};
