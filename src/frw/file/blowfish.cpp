/*
 * Runs Nettle's Blowfish over single blocks or whole buffers. Buffers are read block by block into
 * a pair of 32-bit halves, passed through a function for the chosen mode and written back. The
 * chain is copied for each call, so chain_ itself never changes.
 */
#include "frw/file/blowfish.h"

#include <nettle/blowfish.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

constexpr unsigned kBlockSize = CBlowFish::kBlockSize;

SBlock load(const unsigned char* bytes) {
    uint64_t bits = 0;
    // Bytes 01 to 08 give left 0x01020304 and right 0x05060708.
    for (unsigned i = 0; i < kBlockSize; ++i) bits = bits << 8 | bytes[i];
    return {static_cast<uint32_t>(bits >> 32), static_cast<uint32_t>(bits)};
}

void store(SBlock block, unsigned char* bytes) {
    uint64_t bits = uint64_t{block.left} << 32 | block.right;
    for (unsigned i = kBlockSize; i-- > 0; bits >>= 8) bytes[i] = static_cast<unsigned char>(bits);
}

void cipherBlock(decltype(blowfish_encrypt)* cipher, const blowfish_ctx& context, SBlock& block) {
    unsigned char bytes[kBlockSize];
    store(block, bytes);
    cipher(&context, kBlockSize, bytes, bytes);
    block = load(bytes);
}

template <class Convert>
void convertBlocks(const unsigned char* in, unsigned char* out, unsigned length, Convert convert) {
    // Checked before the first write, so a refused length leaves the output untouched.
    if (length == 0 || length % kBlockSize != 0)
        throw std::invalid_argument("Blowfish works on whole blocks");
    // A block is loaded in full before it is stored, so in and out may be the same buffer.
    for (unsigned at = 0; at < length; at += kBlockSize) store(convert(load(in + at)), out + at);
}

}  // namespace

CBlowFish::CBlowFish(const unsigned char* key, unsigned keyLength, const SBlock& chain)
    : context_(std::make_unique<blowfish_ctx>()), chain_(chain) {
    if (keyLength == 0) throw std::invalid_argument("Blowfish needs a key");
    // A weak key is reported, and set up all the same.
    blowfish_set_key(context_.get(), std::min<unsigned>(keyLength, BLOWFISH_MAX_KEY_SIZE), key);
}

// Defined here because unique_ptr needs the complete blowfish_ctx to delete it.
CBlowFish::~CBlowFish() = default;

void CBlowFish::Encrypt(SBlock& block) const {
    cipherBlock(blowfish_encrypt, *context_, block);
}

void CBlowFish::Decrypt(SBlock& block) const {
    cipherBlock(blowfish_decrypt, *context_, block);
}

void CBlowFish::Encrypt(const unsigned char* in, unsigned char* out, unsigned length,
                        Mode mode) const {
    convertBlocks(in, out, length, [this, mode, chain = chain_](SBlock plain) mutable {
        // CFB encrypts the chain and mixes the plain block in afterwards; CBC mixes first and then
        // encrypts. In both, the encrypted result becomes the next chain.
        SBlock block = mode == CFB ? chain : mode == CBC ? plain ^ chain : plain;
        Encrypt(block);
        return chain = mode == CFB ? block ^ plain : block;
    });
}

void CBlowFish::Decrypt(const unsigned char* in, unsigned char* out, unsigned length,
                        Mode mode) const {
    convertBlocks(in, out, length, [this, mode, chain = chain_](SBlock block) mutable {
        // Keeps the encrypted block for the next round before Decrypt() overwrites it.
        SBlock previous = std::exchange(chain, block);
        if (mode == CFB)
            Encrypt(previous);
        else
            Decrypt(block);
        return mode == ECB ? block : block ^ previous;
    });
}
