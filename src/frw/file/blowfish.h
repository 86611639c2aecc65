#pragma once

#include <cstdint>
#include <memory>

struct blowfish_ctx;

/// One 64-bit block. Bytes become a block most significant first.
struct SBlock {
    uint32_t left = 0;
    uint32_t right = 0;

    bool operator==(const SBlock&) const = default;
    SBlock operator^(SBlock other) const { return {left ^ other.left, right ^ other.right}; }
};

/// The Blowfish cipher. A key without bytes, or a length that is not a positive multiple of the
/// block size, throws std::invalid_argument.
class CBlowFish {
public:
    static constexpr unsigned kBlockSize = 8;
    /// The two chained modes start from the chain block at every call.
    enum Mode { ECB, CBC, CFB };

    /// At most 56 bytes of the key count.
    CBlowFish(const unsigned char* key, unsigned keyLength, const SBlock& chain = {});
    ~CBlowFish();

    void Encrypt(SBlock& block) const;
    void Decrypt(SBlock& block) const;
    void Encrypt(const unsigned char* in, unsigned char* out, unsigned length, Mode mode) const;
    void Decrypt(const unsigned char* in, unsigned char* out, unsigned length, Mode mode) const;
    void Encrypt(unsigned char* bytes, unsigned length, Mode mode) const {
        Encrypt(bytes, bytes, length, mode);
    }
    void Decrypt(unsigned char* bytes, unsigned length, Mode mode) const {
        Decrypt(bytes, bytes, length, mode);
    }

private:
    std::unique_ptr<blowfish_ctx> context_;
    SBlock chain_;
};
