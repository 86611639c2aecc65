#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "frw/callback/subscription.h"

namespace frw::game {

/// One score that the online game service did not take. As a record of the file, the identifier
/// fills a zero-padded field of 256 bytes and the value follows as a 32-bit integer.
struct LeaderboardData {
    std::string id;
    int32_t value = 0;
};

/// The scores that the online game service did not take, kept in the enciphered file
/// "leaderboards.bin" under the passphrase of the setting "passphrase.leaderboards", and
/// reported again at every sign-in. Of two scores for one leaderboard the smaller is kept.
class leaderboardsafe : public callback::listener {
public:
    /// At most so many records fit the file.
    static constexpr int kMostScores = 25;
    /// Including the zero that ends it.
    static constexpr int kIdField = 256;

    static void initialize();
    /// Null before `initialize`.
    static leaderboardsafe* getInstance();
    static void finalize();

    /// Adds the file's records to the map, each in place of an entry of its identifier.
    void read();
    /// Stores the map. False when it could not.
    bool write();

    void onCallback(callback::manager* channel) override;

    const std::map<std::string, LeaderboardData, std::less<>>& scores() const { return map_; }

private:
    leaderboardsafe();

    void reportError(const std::string& id, int32_t value);
    void resubmit();

    std::string passphrase_;
    std::map<std::string, LeaderboardData, std::less<>> map_;
    callback::Subscription channels_;
};

}  // namespace frw::game
