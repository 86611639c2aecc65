/*
 * Builds one-based, two-digit names from a zero-based index: 0 asks for the setting
 * "achievement.01".
 */
#include "game/data/achievement_table.h"

#include <fmt/core.h>

#include "frw/core/settings.h"

std::string achievementIcon(int index) {
    return fmt::format("Ach{:02}", index + 1);
}

std::string achievementIdentifier(int index) {
    return frw::setting(fmt::format("achievement.{:02}", index + 1));
}
