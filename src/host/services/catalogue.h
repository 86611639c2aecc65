#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/services/board.h"

namespace host::services {

/// What the game's package says of its boards and achievements.
struct Catalogue {
    struct BoardKind {
        std::string title;
        Board::Order order = Board::Order::Lowest;
        /// The time to beat that a new track board starts with, in milliseconds.
        std::optional<int> par;
    };
    struct Achievement {
        std::string id;
        std::string name;
    };

    /// The identifiers of "common/settings.xml", with the tracks' par times and names.
    static Catalogue fromPackage();

    const BoardKind* board(const std::string& id) const;
    std::string achievementName(const std::string& id) const;

    std::string totalScoreBoard;
    std::map<std::string, BoardKind> boards;
    /// In the game's order.
    std::vector<Achievement> achievements;
};

/// The name that a par time has on a board.
inline constexpr std::string_view kParPlayer = "PAR";

}  // namespace host::services
