/*
 * Checks and keeps compressed recordings and serves their samples through windows. A clip of up to
 * 65,536 samples is decoded whole into one buffer that its readers share; for a longer one each
 * reader owns a decoder and a window of 2,048 samples. `ClipReader::at` comes to `moveWindow` only
 * for an index outside the window it has.
 */
#include "soundkit/clip.h"

#include <limits>

#include "soundkit/decoder.h"

namespace soundkit {
namespace {

constexpr size_t kLongestDecodedClip = 64 * 1024;  // samples: three seconds at 22,050 Hz
constexpr size_t kStreamWindow = 2048;

// A playhead counts samples in 32 bits.
constexpr size_t kLongestClip = std::numeric_limits<int32_t>::max();
constexpr int kHighestSampleRate = 192'000;

}  // namespace

std::shared_ptr<const Clip> Clip::load(std::span<const std::byte> ogg) {
    if (!isIntactOgg(ogg)) return nullptr;
    Decoder decoder(ogg);
    if (!decoder.isOpen() || decoder.length() == 0 || decoder.length() > kLongestClip)
        return nullptr;
    if (decoder.sampleRate() <= 0 || decoder.sampleRate() > kHighestSampleRate) return nullptr;
    return std::make_shared<Clip>(ogg, decoder.sampleRate(), decoder.length());
}

Clip::Clip(std::span<const std::byte> ogg, int sampleRate, size_t length)
    : ogg_(ogg.begin(), ogg.end()), sampleRate_(sampleRate), length_(length) {}

bool Clip::isStreamed() const {
    return length_ > kLongestDecodedClip;
}

std::span<const float> Clip::samples() const {
    // Filled on first use without a lock, which relies on a single thread asking.
    if (samples_.empty()) {
        samples_.resize(length_);
        Decoder(ogg_).read(0, samples_);
    }
    return samples_;
}

ClipReader::ClipReader(const Clip& clip) : clip_(&clip) {}
// Defaulted here because the `unique_ptr` needs the complete `Decoder` to delete it.
ClipReader::ClipReader(ClipReader&&) noexcept = default;
ClipReader& ClipReader::operator=(ClipReader&&) noexcept = default;
ClipReader::~ClipReader() = default;

void ClipReader::moveWindow(size_t index) {
    if (!clip_->isStreamed()) {
        window_ = clip_->samples();
        return;
    }
    if (!decoder_) decoder_ = std::make_unique<Decoder>(clip_->ogg());
    // Windows start at multiples of their size, so each begins where the decoder already stands.
    windowStart_ = index - index % kStreamWindow;
    // Index 5000 gives 5000 - 904 = 4096, a window up to 6143. Past the end of the clip the window
    // holds the decoder's silence.
    decoded_.resize(kStreamWindow);
    decoder_->read(windowStart_, decoded_);
    window_ = decoded_;
}

}  // namespace soundkit
