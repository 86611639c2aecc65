/*
 * Builds the list of boards and achievements from the game's settings, its time attack track file
 * and its text table. Each source may lack entries, and what has no identifier in the settings is
 * left out, so later lookups by identifier find only what the game defines.
 */
#include "host/services/catalogue.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/base/text.h"
#include "engine/io/files.h"
#include "frw/core/settings.h"
#include "frw/xml/xml.h"
#include "host/services/texts.h"

namespace host::services {
namespace {

constexpr std::string_view kTimeAttackTracks = "common/vx_tracks_timeattack.xml";
/// An achievement's banner text is this plus its place in the game's table.
constexpr unsigned kFirstAchievementText = 10000;

/// "Clover Farm", or "Clover Farm (reverse)" for a track driven the other way.
std::string trackTitle(const TiXmlElement& track, const std::string& file) {
    // The file name up to its first dot stands in for a missing title; without a dot, find gives
    // npos and the whole name is kept.
    const std::string stem = file.substr(0, file.find('.'));
    const std::string title =
        gameText(unsigned(engine::toInt(frw::xml::attribute(track, "name"))), stem);
    return frw::xml::attribute(track, "inverse") == "true" ? said(texts::kReverseTrack, title)
                                                           : title;
}

}  // namespace

Catalogue Catalogue::fromPackage() {
    Catalogue catalogue;
    catalogue.totalScoreBoard = frw::setting("leaderboard.totalScore");
    if (!catalogue.totalScoreBoard.empty())
        catalogue.boards[catalogue.totalScoreBoard] = {
            said(texts::kTotalBoard), Board::Order::Highest, {}};

    TiXmlDocument document;
    // A missing file is parsed as empty text, which leaves no root element, so the loop below does
    // not run.
    frw::xml::parseBuffer(document, engine::files().getFileData(kTimeAttackTracks).value_or(""));
    const TiXmlElement* root = document.RootElement();
    for (const TiXmlElement* track = root ? root->FirstChildElement() : nullptr; track;
         track = track->NextSiblingElement()) {
        const std::string file = frw::xml::attribute(*track, "file");
        const std::string id = frw::setting("leaderboard." + file);
        if (file.empty() || id.empty()) continue;
        // "par seconds;car"
        const float par = engine::toFloat(frw::xml::attribute(*track, "data"));
        // Rounded, since a float product may fall just below the whole millisecond and truncation
        // would lose one.
        catalogue.boards[id] = {trackTitle(*track, file), Board::Order::Lowest,
                                int(std::lround(par * 1000))};
    }

    // Numbers start at 01 and the first gap ends the list: row 0 reads "achievement.01" and takes
    // text 10000, row 1 reads "achievement.02" and takes text 10001.
    for (unsigned row = 0;; ++row) {
        const std::string id = frw::setting(fmt::format("achievement.{:02}", row + 1));
        if (id.empty()) break;
        catalogue.achievements.push_back({id, gameText(kFirstAchievementText + row, id)});
    }
    return catalogue;
}

const Catalogue::BoardKind* Catalogue::board(const std::string& id) const {
    const auto kind = boards.find(id);
    return kind == boards.end() ? nullptr : &kind->second;
}

// An unknown identifier is given back as its own name.
std::string Catalogue::achievementName(const std::string& id) const {
    const auto found = std::ranges::find(achievements, id, &Achievement::id);
    return found == achievements.end() ? id : found->name;
}

}  // namespace host::services
