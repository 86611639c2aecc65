/*
 * Keeps the scores that the online game service did not take and reports them again at a sign-in.
 * Callback channels drive it: an error that carries a score goes to reportError, which merges it
 * with the file's records, and a sign-in goes to resubmit, which reads the file and sends what it
 * holds. map_ is the working copy between the two, filled by read and stored by write.
 */
#include "frw/game/leaderboardsafe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "frw/core/error.h"
#include "frw/core/settings.h"
#include "frw/file/manager.h"
#include "frw/platform/platform.h"

namespace frw::game {
namespace {

constexpr std::string_view kFile = "leaderboards.bin";
/// Rounded up to whole cipher blocks, it holds 25 records exactly.
constexpr int kCapacity = 6500;
// 256 bytes of identifier and 4 of value make 260; 25 records and the 4-byte count before them
// take 6504 bytes.
constexpr int kRecord = leaderboardsafe::kIdField + 4;
/// A stored value is in seconds, and the service counts milliseconds.
constexpr double kMillisecondsPerSecond = 1000;

std::unique_ptr<leaderboardsafe> instance;

/// Truncated, and kept within what the service's integer can hold.
int toScore(int32_t value) {
    // Clamped while still a double, because converting one that does not fit an int is undefined:
    // 3000000 seconds would be 3000000000 and are sent as 2147483647.
    const double score = std::trunc(double(float(value)) * kMillisecondsPerSecond);
    return int(std::clamp(score, double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

}  // namespace

void leaderboardsafe::initialize() {
    // The constructor is private, so make_unique could not call it.
    if (!instance) instance.reset(new leaderboardsafe);
}

leaderboardsafe* leaderboardsafe::getInstance() {
    return instance.get();
}

void leaderboardsafe::finalize() {
    instance.reset();
}

leaderboardsafe::leaderboardsafe() : passphrase_(setting("passphrase.leaderboards")) {
    using callback::manager;
    // The channels are still subscribed, but read and write return at once, so a reported score is
    // dropped.
    if (passphrase_.empty()) logLine("No passphrase for the unsent scores: they are not kept");
    channels_ = {*this,
                 {manager::SocialConnected(), manager::SocialErrorConnected(),
                  manager::SocialLeaderboardReportError(), manager::SocialLeaderboardReportDone()}};
}

void leaderboardsafe::read() {
    if (passphrase_.empty()) return;
    const file::Stream stream = file::manager::open(
        file::manager::getWriteablePath() + "/" + std::string(kFile), "rb", passphrase_);
    // The first 4 bytes are the count, and the rest limits how many records are read: a file of
    // 524 bytes has room for 2, so a count of 7 is cut to 2.
    if (!stream || stream->length() < 4) return;
    // Only as many records as the file truly holds, whatever its count says.
    const int held = std::clamp(stream->read_int(), 0, (stream->length() - 4) / kRecord);
    for (int i = 0; i < held; ++i) {
        LeaderboardData record;
        record.id = stream->read_field(kIdField);
        record.value = stream->read_int();
        map_.insert_or_assign(record.id, record);
    }
}

bool leaderboardsafe::write() {
    if (passphrase_.empty()) return false;
    file::Stream stream = file::manager::open(kFile, "wb", passphrase_, kCapacity);
    stream->write_int(static_cast<int32_t>(map_.size()));
    for (const auto& [id, record] : map_) {
        stream->write_field(record.id, kIdField);
        stream->write_int(record.value);
    }
    return file::manager::close(std::move(stream));
}

void leaderboardsafe::onCallback(callback::manager* channel) {
    using callback::manager;
    if (channel == manager::SocialLeaderboardReportError()) {
        // The service's own reports come without a score: only ours carry one.
        if (!channel->strings.empty()) reportError(channel->strings[0], channel->ints[0]);
    } else if (channel == manager::SocialConnected()) {
        resubmit();
    }
}

void leaderboardsafe::reportError(const std::string& id, int32_t value) {
    // The field includes the ending zero, so the longest identifier that fits has 255 characters.
    if (id.empty() || id.size() >= size_t(kIdField)) {
        logLine("A leaderboard's identifier that does not fit a record is not kept");
        return;
    }
    // write stores only what the map holds, so the records kept earlier must be in it before the
    // new score is added.
    read();
    if (const auto found = map_.find(id); found != map_.end()) {
        // A stored 50 and a new 42 leave 42. This works with a full list too, as no record is
        // added.
        found->second.value = std::min(found->second.value, value);
    } else if (map_.size() < size_t(kMostScores)) {
        map_.emplace(id, LeaderboardData{id, value});
    } else {
        logLine("The list of unsent scores is full, so one more is not kept");
    }
    write();
    map_.clear();
}

void leaderboardsafe::resubmit() {
    read();
    for (const auto& [id, record] : map_)
        platform::SocialSystem_LeaderboardReportScore(toScore(record.value), record.id);
}

}  // namespace frw::game
