/*
 * Keeps a small list of achievement identifiers on disk for a later try. Nothing stays in memory
 * between calls: `remember` reads the whole list, adds to it and writes it back, while `resubmit`
 * reads it, empties the file and sends each identifier on.
 */
#include "frw/game/unsent_achievements.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "frw/core/error.h"
#include "frw/file/manager.h"
#include "frw/platform/platform.h"

namespace frw::game::unsent {
namespace {

constexpr std::string_view kFile = "achievemetssafe";
// Room for the count and 63 fields: 4 + 63 * 256 is 16132 of the 16384 bytes, and a 64th field
// would need 16388. A change here has to go with `kMostIdentifiers` and `kField`.
constexpr int kCapacity = 0x4000;
constexpr double kWhole = 100;

/// Only as many identifiers as the file truly holds, whatever its count says.
std::vector<std::string> read() {
    std::vector<std::string> ids;
    const file::Stream stream = file::manager::open(kFile, "rb", {}, kCapacity);
    if (!stream || stream->length() < 4) return ids;
    const int stored = stream->read_int();
    // A file of 600 bytes that claims 5 identifiers yields (600 - 4) / 256 = 2, and a negative
    // count yields none. The length check above keeps the upper bound from falling below 0, as
    // `clamp` requires.
    const int held = std::clamp(stored, 0, (stream->length() - 4) / kField);
    for (int i = 0; i < held; ++i) ids.push_back(stream->read_field(kField));
    return ids;
}

bool write(const std::vector<std::string>& ids) {
    file::Stream stream = file::manager::open(kFile, "wb", {}, kCapacity);
    stream->write_int(static_cast<int32_t>(ids.size()));
    for (const std::string& id : ids) stream->write_field(id, kField);
    return file::manager::close(std::move(stream));
}

}  // namespace

void remember(std::string_view id) {
    // The longest identifier kept has 255 bytes, which leaves one for the ending zero.
    if (id.empty() || id.size() >= size_t(kField)) {
        logLine(fmt::format("An achievement's identifier of {} bytes cannot be kept", id.size()));
        return;
    }
    std::vector<std::string> ids = read();
    if (std::ranges::find(ids, id) != ids.end()) return;
    if (ids.size() >= size_t(kMostIdentifiers)) {
        logLine(fmt::format("The list of unsent achievements is full, so {} is not kept", id));
        return;
    }
    ids.emplace_back(id);
    write(ids);
}

void resubmit() {
    const std::vector<std::string> ids = read();
    if (ids.empty()) return;
    // Emptied before the first submission, so that an identifier remembered again meanwhile goes
    // into the new list. Emptying afterwards would wipe it out.
    write({});
    for (const std::string& id : ids) platform::SocialSystem_AchievementsSubmit(id, kWhole);
}

}  // namespace frw::game::unsent
