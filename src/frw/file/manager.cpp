/*
 * Finds files and loads them whole into memory, and stores written ones in one go when they are
 * closed. A stream from open either holds the deciphered content or starts empty; close enciphers
 * what was written and replaces the file. Both directions of the cipher run through one helper, so
 * they agree on key and padding. The path and lookup functions pass straight on to the engine's
 * file layer.
 */
#include "frw/file/manager.h"

#include <fmt/core.h>

#include "engine/io/files.h"
#include "frw/core/error.h"
#include "frw/file/blowfish.h"
#include "frw/file/crc.h"
#include "frw/file/crypt_data.h"
#include "frw/text/util.h"

namespace frw::file {
namespace {

std::optional<manager> instance;

Stream read(std::string_view path, std::string_view passphrase, std::string_view zipPath) {
    engine::Files& files = engine::files();
    std::string found = files.fullPathFromRelativePath(path);
    std::optional<std::string> content =
        zipPath.empty() ? files.getFileData(found) : files.getFileDataFromZip(zipPath, path);
    // An empty file counts as missing, so an empty copy found first does not hide a filled one in
    // the next folder. The path in found changes with each attempt, so it names the place that
    // gave the content.
    for (const std::string& folder :
         {files.getWritablePath() + '/', "Resources/" + files.getResourceDirectory()}) {
        if (content && !content->empty()) break;
        found = folder + std::string(path);
        content = files.getFileData(found);
    }
    if (!content || content->empty()) return nullptr;
    // Deciphering pads to whole blocks, so a stored file of 20 bytes would come back as 24; the
    // cut restores 20. Zeros that were added when writing do stay: 13 bytes written are stored and
    // read as 16.
    if (!passphrase.empty())
        content = manager::decryptData(*content, passphrase).substr(0, content->size());
    return std::make_unique<StreamFile>(std::move(found), std::move(*content));
}

using Direction = void (CBlowFish::*)(unsigned char*, unsigned, CBlowFish::Mode) const;

std::string ciphered(std::string_view bytes, std::string_view passphrase, Direction direction) {
    std::string blocks(bytes);
    // The added bytes are zeros. Empty input stays empty and needs no key.
    blocks.resize(CryptData::getAdjustSize(static_cast<int>(bytes.size())));
    if (blocks.empty()) return blocks;
    // The checksum goes in as a signed number, 0xFFFFFFFF as -1. Existing files depend on this:
    // without the cast, checksums from 0x80000000 up would give another key.
    const std::string key = numberToString(static_cast<int32_t>(crc(passphrase)));
    const CBlowFish cipher(reinterpret_cast<const unsigned char*>(key.data()), key.size());
    (cipher.*direction)(reinterpret_cast<unsigned char*>(blocks.data()), blocks.size(),
                        CBlowFish::ECB);
    return blocks;
}

}  // namespace

// A second call rebuilds the instance in place. The alerts stay off after finalize, which does not
// turn them on again.
manager* manager::initialize() {
    setPopupNotify(false);
    return &instance.emplace();
}

manager* manager::getInstance() {
    return instance ? &*instance : nullptr;
}

void manager::finalize() {
    instance.reset();
}

Stream manager::open(std::string_view path, std::string_view mode, std::string_view passphrase,
                     int capacity, std::string_view zipPath) {
    // Just the letter w counts, so modes such as "rb+" and "a" read. The capacity matters to
    // writing alone and is rounded up: 5 allows 8 bytes.
    if (mode.find('w') == mode.npos) return read(path, passphrase, zipPath);
    return std::make_unique<StreamFile>(fmt::format("{}/{}", getWriteablePath(), path),
                                        CryptData::getAdjustSize(capacity),
                                        std::string(passphrase));
}

bool manager::close(Stream stream) {
    if (!stream || !stream->writing_) return stream != nullptr;
    // A read or seek out of range on the written stream refuses it too, not just a write that did
    // not fit.
    if (stream->overflowed()) return false;
    // Enciphered here and not while writing, since the writer may still seek back and change
    // earlier bytes.
    if (!stream->passphrase_.empty())
        stream->bytes_ = cryptData(stream->bytes_, stream->passphrase_);
    if (engine::replaceFile(stream->path(), stream->bytes())) return true;
    logError("void frw::file::manager::close(frw::file::StreamFile*)",
             fmt::format("CANNOT WRITE {}", stream->path()));
    return false;
}

std::string manager::cryptData(std::string_view bytes, std::string_view passphrase) {
    return ciphered(bytes, passphrase, &CBlowFish::Encrypt);
}

std::string manager::decryptData(std::string_view bytes, std::string_view passphrase) {
    return ciphered(bytes, passphrase, &CBlowFish::Decrypt);
}

void manager::setResourceDirectory(std::string_view directory) {
    engine::files().setResourceDirectory(directory);
}

std::string manager::getResourceDirectory() {
    return engine::files().getResourceDirectory();
}

std::string manager::getWriteablePath() {
    return engine::files().getWritablePath();
}

std::string manager::getStorePath() {
    return engine::files().getStorePath();
}

std::optional<std::string> manager::getFileData(std::string_view path) {
    return engine::files().getFileData(path);
}

std::optional<std::string> manager::getFileDataFromZip(std::string_view zipPath,
                                                       std::string_view member) {
    return engine::files().getFileDataFromZip(zipPath, member);
}

std::string manager::fullPathFromRelativePath(std::string_view path) {
    return engine::files().fullPathFromRelativePath(path);
}

std::string manager::fullPathFromRelativeFile(std::string_view file, std::string_view relativeTo) {
    return engine::Files::fullPathFromRelativeFile(file, relativeTo);
}

void manager::setPopupNotify(bool on) {
    engine::files().setPopupNotify(on);
}

bool manager::isPopupNotify() {
    return engine::files().isPopupNotify();
}

}  // namespace frw::file
