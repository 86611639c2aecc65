/*
 * Keeps one entry per player in a vector that is sorted again after each change, so an entry's
 * position is its rank and the front entry is the leader.
 */
#include "host/services/board.h"

#include <fmt/core.h>

#include <algorithm>

namespace host::services {

bool Board::record(std::string_view player, int score) {
    auto entry = std::ranges::find(entries_, player, &Entry::player);
    if (entry == entries_.end()) {
        entries_.push_back({std::string(player), score});
    } else if (better(score, entry->score)) {
        // Changed in place, so a player never has two entries; an equal score is not better and
        // leaves the board as it is.
        entry->score = score;
    } else {
        return false;
    }
    // Stable, so that of two equal scores the older stays ahead.
    std::ranges::stable_sort(
        entries_, [this](const Entry& a, const Entry& b) { return better(a.score, b.score); });
    return true;
}

std::optional<int> Board::rankOf(std::string_view player) const {
    const auto entry = std::ranges::find(entries_, player, &Entry::player);
    if (entry == entries_.end()) return std::nullopt;
    return int(entry - entries_.begin()) + 1;
}

// Hundredths are cut, not rounded: 83456 gives "1:23:45". A negative time shows as zero.
std::string lapTime(int milliseconds) {
    const int time = std::max(milliseconds, 0);
    return fmt::format("{}:{:02}:{:02}", time / 60000, time / 1000 % 60, time % 1000 / 10);
}

std::string points(int score) {
    if (score < 1'000'000) return fmt::format("{:03}.{:03}", score / 1000, score % 1000);
    return fmt::format("{}.{:03}.{:03}", score / 1'000'000, score / 1000 % 1000, score % 1000);
}

}  // namespace host::services
