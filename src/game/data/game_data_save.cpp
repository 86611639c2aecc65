// GameData: the save files.
//
// "gamedata.bin" (enciphered, in the writable directory) and its plain copy "gamedata2.bin" (in
// the store directory) hold the same fields. Each is replaced whole, so that a crash or a full
// disk leaves either the old file or the new one, and a file that is damaged all the same is
// recovered from the other.

#include <string>

#include "engine/device.h"
#include "engine/io/files.h"
#include "frw/core/error.h"
#include "frw/core/settings.h"
#include "frw/file/manager.h"
#include "frw/snd/manager.h"
#include "game/data/game_data.h"
#include "game/data/save_format.h"

using Files = frw::file::manager;

namespace {

constexpr std::string_view kMainFile = "gamedata.bin";
constexpr std::string_view kPlainCopy = "gamedata2.bin";
constexpr std::string_view kSoundSwitch = "sound.bin";
constexpr int kWriteCapacity = 0x10000;
constexpr int kReadCapacity = 0x4000;
/// The main file ends with room that nothing uses yet.
constexpr int kReservedTail = 640;

constexpr std::string_view kCorrupted = "Save Data corrupted!";
constexpr std::string_view kMainFileAlert = "cache/load()";
constexpr std::string_view kPlainCopyAlert = "store/load()";

std::string inStore(std::string_view name) {
    return Files::getStorePath() + "/" + std::string(name);
}

}  // namespace

GameData::GameData() : savePassphrase_(frw::setting("passphrase.save")) {
    // Without the passphrase the main file could be neither read nor written as it must be: it
    // is left as it is, and the plain copy alone keeps the progress.
    if (savePassphrase_.empty())
        frw::logLine("No passphrase for the save file: only its copy is kept");
}

bool GameData::load() {
    const SaveFile main = loadMainFile();
    loadSoundSwitch();
    const SaveFile copy = loadPlainCopy();
    lastCar = clampCarIndex(lastCar);
    // Whatever could be recovered goes back into both files, so that neither stays damaged.
    if (main != SaveFile::Whole || copy != SaveFile::Whole) save();
    return main != SaveFile::Damaged;
}

void GameData::_load() {
    loadPlainCopy();
}

void GameData::save() {
    recountGolds();
    if (!savePassphrase_.empty()) {
        std::string bytes = encodeSave(*this, *this);
        bytes.append(kReservedTail, '\0');
        frw::file::Stream stream = Files::open(kMainFile, "wb", savePassphrase_, kWriteCapacity);
        stream->write_buffer(bytes.data(), static_cast<int>(bytes.size()));
        Files::close(std::move(stream));
    }
    _save();
}

void GameData::_save() {
    engine::replaceFile(inStore(kPlainCopy), encodeSave(*this, *this));
}

void GameData::enableSound(bool on) {
    if (engine::replaceFile(inStore(kSoundSwitch), std::string(1, on ? '\1' : '\0'))) soundOn = on;
}

GameData::SaveFile GameData::loadMainFile() {
    if (savePassphrase_.empty()) return SaveFile::Missing;
    const std::string path = Files::getWriteablePath() + "/" + std::string(kMainFile);
    const frw::file::Stream stream = Files::open(path, "rb", savePassphrase_, kReadCapacity);
    if (!stream) return SaveFile::Missing;
    return restore(stream->bytes(), kMainFileAlert);
}

GameData::SaveFile GameData::loadPlainCopy() {
    const std::optional<std::string> bytes = engine::readFile(inStore(kPlainCopy));
    if (!bytes || bytes->empty()) return SaveFile::Missing;
    return restore(*bytes, kPlainCopyAlert);
}

GameData::SaveFile GameData::restore(std::string_view bytes, std::string_view alertTitle) {
    if (!decodeSave(bytes, *this, *this)) {
        engine::messageBox(kCorrupted, alertTitle);
        return SaveFile::Damaged;
    }
    return bytes.size() < kSaveSize ? SaveFile::Short : SaveFile::Whole;
}

void GameData::loadSoundSwitch() {
    const std::optional<std::string> stored = engine::readFile(inStore(kSoundSwitch));
    if (!stored || stored->empty()) {
        enableSound(true);
        return;
    }
    soundOn = stored->front() != '\0';
    frw::snd::manager::getInstance()->masterVolume(soundOn ? 1.0f : 0.0f);
}
