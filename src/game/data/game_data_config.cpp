// GameData: where the configuration comes from.

#include <fmt/core.h>

#include "frw/callback/manager.h"
#include "frw/core/error.h"
#include "frw/core/settings.h"
#include "frw/file/crc.h"
#include "frw/file/manager.h"
#include "frw/file/shortcuts.h"
#include "frw/xml/xml.h"
#include "game/data/game_data.h"

using Files = frw::file::manager;
using frw::file::Stream;
using frw::file::StreamFile;

namespace {

constexpr int kCircuits = 9;

struct ConfigFile {
    std::string name;
    std::string_view downloadTag;
    void (GameData::*read)(StreamFile*);
};

const ConfigFile kCars{"vx_config.xml", "GameDataCars", &GameData::loadConfigCars};
const ConfigFile kTracks{"vx_tracks.xml", "GameDataTracks", &GameData::loadConfigTracks};
const ConfigFile kEffects{"vx_effects.xml", "GameDataEffects", &GameData::loadConfigEffects};

std::string downloadedPath(const std::string& name) {
    return Files::getWriteablePath() + "/" + name;
}

bool readsAsDocument(std::string_view bytes) {
    TiXmlDocument document;
    return frw::xml::parseBuffer(document, bytes) && document.RootElement();
}

/// The file, when it is there and reads as a document: a damaged one is passed over, so that a
/// download cut short leaves the game with what it shipped rather than with no cars or races.
Stream openDocument(const std::string& path) {
    Stream stream = Files::open(path, "rt");
    if (!stream || readsAsDocument(stream->bytes())) return stream;
    frw::logLine(fmt::format("{} is damaged: it is passed over", path));
    return nullptr;
}

/// A downloaded file wins over the one that shipped.
Stream openEither(const std::string& downloadedName, const std::string& shippedPath) {
    Stream stream = openDocument(downloadedPath(downloadedName));
    return stream ? std::move(stream) : openDocument(shippedPath);
}

void loadFile(GameData& data, const ConfigFile& file) {
    if (const Stream stream = openEither(file.name, "common/" + file.name))
        (data.*file.read)(stream.get());
}

/// Only an answer that reads takes the place of the file before it: one that does not would
/// leave every later start without the downloaded configuration.
void storeDownload(GameData& data, const ConfigFile& file, const std::string& bytes) {
    if (!readsAsDocument(bytes)) {
        frw::logLine(fmt::format("the download of {} does not read: it is dropped", file.name));
        return;
    }
    const bool unchanged =
        frw::file::isDifference(downloadedPath(file.name), frw::file::crc(bytes));
    if (!unchanged && frw::file::writeAll(file.name, bytes)) loadFile(data, file);
}

}  // namespace

void GameData::loadConfiguration() {
    for (const ConfigFile* file : {&kCars, &kTracks, &kEffects}) loadFile(*this, *file);
}

void GameData::loadLeaderboardIds() {
    for (int circuit = 1; circuit <= kCircuits; ++circuit) {
        for (const char* direction : {"", "i"}) {
            const std::string file = fmt::format("track{:02}{}.vxpath", circuit, direction);
            const std::string id = frw::setting("leaderboard." + file);
            if (!id.empty()) leaderboardIds.emplace(file, id);
        }
    }
}

void GameData::loadConfigCars(StreamFile* stream) {
    readCarConfig(stream->bytes(), *this, cars);
}

void GameData::loadConfigTracks(StreamFile* stream) {
    readRaceList(stream->bytes(), tracks);
}

void GameData::loadConfigEffects(StreamFile* stream) {
    readEffects(stream->bytes(), effects);
}

bool GameData::loadTracks(const char* path) {
    const Stream stream = openEither(path, path);
    if (stream) loadConfigTracks(stream.get());
    return stream != nullptr;
}

void GameData::loadTracksOfMode() {
    if (mode == GameMode::Arcade) loadFile(*this, kTracks);
    if (mode == GameMode::TimeAttack) loadTracks("common/vx_tracks_timeattack.xml");
}

void GameData::onCallback(frw::callback::manager* channel) {
    if (channel != frw::callback::manager::HttpRequestGET() || channel->strings.empty()) return;
    for (const ConfigFile* file : {&kCars, &kTracks, &kEffects})
        if (channel->strings[0] == file->downloadTag)
            storeDownload(*this, *file, channel->data + '\0');
}

const fxParameter* GameData::getFxParameter(std::string_view name) const {
    const auto effect = effects.find(name);
    return effect == effects.end() ? nullptr : &effect->second;
}
