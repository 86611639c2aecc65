/*
 * Reads the `data` text of a race afresh at each call, with meanings that depend on which method
 * is asked, and checks cars against the barred list.
 */
#include "game/data/race_properties.h"

#include <algorithm>
#include <cmath>

#include "engine/base/text.h"
#include "engine/device.h"
#include "frw/text/util.h"

using engine::toFloat;
using engine::toInt;

std::optional<Mission> RaceProperties::mission() const {
    const auto fields = frw::text::util::split(data, ";");
    if (fields.size() < 3) return std::nullopt;
    // The sign of the limit is dropped: "-30;10;5" gives 30 seconds, 10 items and 5 hits needed,
    // with no car number.
    Mission mission{std::abs(toFloat(fields[0])), toInt(fields[1]), toInt(fields[2])};
    if (fields.size() > 3) mission.carNumber = toInt(fields[3]);
    return mission;
}

std::optional<TimeTrial> RaceProperties::timeTrial() const {
    const auto fields = frw::text::util::split(data, ";");
    if (fields.size() < 2) return std::nullopt;
    return TimeTrial{toFloat(fields[0]), toInt(fields[1])};
}

bool RaceProperties::allowsCar(int index) const {
    // An empty list bars no car.
    return std::ranges::find(notavailable, index + 1) == notavailable.end();
}

void alertBadRaceData(const char* title) {
    engine::messageBox("Script Error! il parametro data non e' corretto!", title);
}
