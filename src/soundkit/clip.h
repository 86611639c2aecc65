#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace soundkit {

class Decoder;

/// A recording, kept compressed. Loading checks it but decodes nothing, so that a game can load
/// all its sounds before its first frame.
class Clip {
public:
    /// Null unless the bytes are intact Ogg Vorbis with at least one sample.
    static std::shared_ptr<const Clip> load(std::span<const std::byte> ogg);

    Clip(std::span<const std::byte> ogg, int sampleRate, size_t length);

    std::span<const std::byte> ogg() const { return ogg_; }
    int sampleRate() const { return sampleRate_; }
    size_t length() const { return length_; }

    /// Short clips are decoded once, when first heard; long ones afresh by each of their voices.
    bool isStreamed() const;
    /// The whole clip. Only the mixing thread asks for it.
    std::span<const float> samples() const;

private:
    std::vector<std::byte> ogg_;
    int sampleRate_;
    size_t length_;
    mutable std::vector<float> samples_;
};

/// Hands one voice the samples of a clip, most cheaply when they are asked for in order.
class ClipReader {
public:
    explicit ClipReader(const Clip& clip);
    ClipReader(ClipReader&&) noexcept;
    ClipReader& operator=(ClipReader&&) noexcept;
    ~ClipReader();

    float at(size_t index) {
        if (index < windowStart_ || index >= windowStart_ + window_.size()) moveWindow(index);
        return window_[index - windowStart_];
    }

private:
    void moveWindow(size_t index);

    const Clip* clip_;
    std::span<const float> window_;
    size_t windowStart_ = 0;
    std::unique_ptr<Decoder> decoder_;
    std::vector<float> decoded_;
};

}  // namespace soundkit
