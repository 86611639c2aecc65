/*
 * Turns the tuning values and the progress into one fixed binary layout and back. `transferAll`
 * walks the fields for both directions: a Writer appends each one to its bytes, and a Reader takes
 * each from the front of its view. The order of those calls is the file format, so moving, adding
 * or resizing a field makes older files read wrongly. Both classes must offer the same methods,
 * each covering the same number of bytes.
 */
#include "game/data/save_format.h"

#include <bit>
#include <cstring>
#include <limits>

#include "game/data/progress.h"
#include "game/data/tuning.h"

static_assert(std::endian::native == std::endian::little, "numbers are stored as memory has them");

namespace {

constexpr std::string_view kMagic = "WUZKAMB";
constexpr int32_t kStoredNoCup = 10;
constexpr float kMinSpeed = 0.001f;
constexpr float kMaxTuning = 100;
/// Leaves room to add to a score without overflow.
constexpr int kMaxScore = 1'000'000'000;

class Writer {
public:
    template <class T>
    void number(T value, T /*min*/ = {}, T /*max*/ = {}) {
        // The type of the argument sets the width of the field. The limits are ignored here, so an
        // out-of-range value is written and then refused on reading.
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void flag(bool value) { number<uint8_t>(value); }
    void reserved(int32_t value = 0) { number(value); }
    void padding(size_t size) { bytes.append(size, '\0'); }
    void scheme(ControlScheme value) { number(static_cast<int32_t>(value)); }
    void cup(RaceCup value) {
        number(value == RaceCup::None ? kStoredNoCup : static_cast<int32_t>(value));
    }

    std::string bytes{kMagic};
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    /// Whether the file holds a number here, and one within the limits.
    template <class T>
    bool number(T& value, T min = std::numeric_limits<T>::lowest(),
                T max = std::numeric_limits<T>::max()) {
        // The bytes are used up even when the value is refused, which keeps the following fields
        // aligned.
        const std::string_view field = take(sizeof(T));
        if (field.size() < sizeof(T)) return false;
        T stored;
        // Copied rather than cast, because the field can start at any address.
        std::memcpy(&stored, field.data(), sizeof stored);
        // A NaN fails both comparisons and is refused.
        const bool possible = stored >= min && stored <= max;
        if (possible) value = stored;
        return possible;
    }
    void flag(bool& value) {
        if (uint8_t stored = 0; number(stored)) value = stored != 0;
    }
    void reserved(int32_t = 0) { take(sizeof(int32_t)); }
    void padding(size_t size) { take(size); }
    void scheme(ControlScheme& value) {
        if (int32_t stored = 0; number(stored, 0, kControlSchemeCount - 1))
            value = ControlScheme{stored};
    }
    void cup(RaceCup& value) {
        // 0 to 2 are cups, 3 to 10 become None, and anything else leaves the old cup.
        if (int32_t stored = 0; number(stored, 0, kStoredNoCup)) value = cupForPlace(stored);
    }

private:
    std::string_view take(size_t size) {
        // Near the end this gives fewer bytes than asked, and from then on none, so the fields
        // that follow fail too.
        const std::string_view taken = rest_.substr(0, size);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest_;
};

// The layout is told once, for both a Writer and a Reader.

void transferRace(auto& file, auto& race) {
    // A race takes 24 bytes: 4 + 1 + 3 + 4 + 3 + 1 + 4 + 4. The padding keeps each number at a
    // multiple of four from the start of the record.
    file.reserved();
    file.flag(race.unlocked);
    file.padding(3);
    file.cup(race.bestCup);
    file.flag(race.improved);
    file.flag(race.firstGold);
    file.flag(race.rewardPending);
    file.padding(1);
    file.number(race.bestTime, 0.0f, RaceInfo::kNoTime);
    file.number(race.lastReported, 0.0f, RaceInfo::kNoTime);
}

// With the 7 magic bytes this adds up to `kSaveSize`: 36 before the races, 1024 * 24 = 24,576 for
// them and 140 after.
void transferAll(auto& file, auto& tuning, auto& progress) {
    file.number(tuning.defaultSpeed, kMinSpeed, kMaxTuning);
    file.number(tuning.additionSpeed, 0.0f, kMaxTuning);
    file.number(tuning.grass, 0.0f, kMaxTuning);
    file.number(progress.trackCursors);
    file.reserved(1);
    file.number(progress.totalScore, 0, kMaxScore);
    file.scheme(progress.controlScheme);
    file.reserved();
    file.reserved();
    for (auto& race : progress.raceInfos) transferRace(file, race);
    file.number(progress.pendingScore, 0, kMaxScore);
    for (auto& shown : progress.carUnlockShown) file.flag(shown);
    file.number(progress.lastCar);
    file.number(progress.goldCount, 0, static_cast<int>(progress.raceInfos.size()));
}

}  // namespace

std::string encodeSave(const Tuning& tuning, const Progress& progress) {
    Writer writer;
    transferAll(writer, tuning, progress);
    // A member is not moved out by a plain return, which would copy the bytes.
    return std::move(writer.bytes);
}

bool decodeSave(std::string_view bytes, Tuning& tuning, Progress& progress) {
    if (!bytes.starts_with(kMagic)) return false;
    Reader reader(bytes.substr(kMagic.size()));
    transferAll(reader, tuning, progress);
    return true;
}
