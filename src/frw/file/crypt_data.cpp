/*
 * Enciphers and deciphers single records at the current position of a stdio file, through an
 * instance shared between create and destroy. Opening stores the passphrase that later reads and
 * writes use, so opening another file changes the key for those already open. The cipher itself is
 * the file manager's.
 */
#include "frw/file/crypt_data.h"

#include <optional>

#include "frw/file/blowfish.h"
#include "frw/file/manager.h"

namespace {

std::optional<CryptData> instance;

}  // namespace

void CryptData::create() {
    if (!instance) instance.emplace();
}

CryptData* CryptData::getInstance() {
    return instance ? &*instance : nullptr;
}

void CryptData::destroy() {
    instance.reset();
}

int CryptData::getAdjustSize(int length) {
    // Integer division drops the remainder: with Blowfish's 8-byte block, 13 gives 20 / 8 * 8 =
    // 16, while 16 stays 16 and 0 stays 0.
    constexpr int kBlock = CBlowFish::kBlockSize;
    return (length + kBlock - 1) / kBlock * kBlock;
}

std::unique_ptr<CFILE> CryptData::open(const char* path, const char* mode,
                                       std::string_view passphrase) {
    std::unique_ptr<CFILE> opened = open(passphrase);
    opened->file.reset(std::fopen(path, mode));
    if (!opened->file) return nullptr;
    std::fseek(opened->file.get(), 0, SEEK_END);
    opened->size = std::ftell(opened->file.get());
    std::rewind(opened->file.get());
    return opened;
}

std::unique_ptr<CFILE> CryptData::open(std::string_view passphrase) {
    passphrase_ = passphrase;
    return std::make_unique<CFILE>();
}

int CryptData::write(const void* source, int length, FILE* file) const {
    if (!file || length <= 0) return 0;
    const std::string blocks =
        cryptData({static_cast<const char*>(source), static_cast<size_t>(length)}, passphrase_);
    // fwrite counts items, and the whole padded record is one item, hence 1 or 0.
    return static_cast<int>(std::fwrite(blocks.data(), blocks.size(), 1, file));
}

int CryptData::read(void* destination, int length, FILE* file) const {
    if (!file || length <= 0) return 0;
    // The length has to round up to the same size as in write, or the next record is read from the
    // wrong place.
    std::string blocks(getAdjustSize(length), '\0');
    if (std::fread(blocks.data(), blocks.size(), 1, file) != 1) return 0;
    decryptData(blocks, passphrase_).copy(static_cast<char*>(destination), length);
    return 1;
}

std::string CryptData::cryptData(std::string_view bytes, std::string_view passphrase) {
    return frw::file::manager::cryptData(bytes, passphrase);
}

std::string CryptData::decryptData(std::string_view bytes, std::string_view passphrase) {
    return frw::file::manager::decryptData(bytes, passphrase);
}
