#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host::services {

/// A leaderboard: each player's best score, best first.
class Board {
public:
    /// A track's board keeps the lowest times, the total score's the highest scores.
    enum class Order { Lowest, Highest };

    struct Entry {
        std::string player;
        int score = 0;
    };

    explicit Board(Order order) : order_(order) {}

    Order order() const { return order_; }
    const std::vector<Entry>& entries() const { return entries_; }

    /// Keeps the score when it is the player's first or better than the player's best. True when
    /// the board changed.
    bool record(std::string_view player, int score);
    /// From 1; nothing when the player has no score here.
    std::optional<int> rankOf(std::string_view player) const;
    const Entry* first() const { return entries_.empty() ? nullptr : &entries_.front(); }

private:
    bool better(int score, int than) const {
        return order_ == Order::Lowest ? score < than : score > than;
    }

    Order order_;
    std::vector<Entry> entries_;
};

/// A time in milliseconds as the race shows it, "m:ss:cc".
std::string lapTime(int milliseconds);
/// Points as the menu shows them, "012.345" or "1.234.567".
std::string points(int score);

}  // namespace host::services
