/*
 * Fills the briefing panel with the bonus game's instructions and a continue button, whose message
 * tells the scene that they have been read.
 */
#include "game/screens/bonus/bonus_info.h"

#include "frw/text/manager.h"

namespace {

constexpr int kInstructions = 10104;
constexpr float kTextScale = 2;

}  // namespace

BonusInfoContinue::BonusInfoContinue()
    : MessageButton("PULSANTE continue bonus info", "Key_Right", BonusMessage::InstructionsClosed,
                    {.stretched = true}) {}

BonusInfo::BonusInfo()
    : BriefingPanel("Info bonus Layer", make<BonusInfoContinue>(), frw::text::get(kInstructions),
                    kTextScale) {}
