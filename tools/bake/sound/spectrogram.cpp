#include "bake/sound/spectrogram.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "bake/sound/instrument.h"

namespace bake::sound {
namespace {

constexpr size_t kWindow = 1024;
constexpr int kBands = 256;
constexpr double kLowest = 40;  // Hz at the bottom row; the top row is half the rate
constexpr size_t kMostColumns = 1200;
constexpr size_t kFewestSamplesPerColumn = 32;
constexpr int kWaveHeight = 64;
constexpr double kFloorDb = -80;
/// The power of a full-scale sine in its bin, once the Hann window has halved it.
constexpr double kFullScale = kWindow * kWindow / 16.0;
/// Keeps the logarithm of silence finite.
constexpr double kLeastPower = 1e-12;
/// A wave that reaches this is drawn in red: it touched full scale.
constexpr float kClipping = 0.99f;
constexpr Colour kBlack{0, 0, 0, 255}, kWave{120, 220, 120, 255}, kClipped{255, 0, 0, 255};

void fft(std::vector<std::complex<double>>& values) {
    const size_t size = values.size();
    for (size_t i = 1, j = 0; i < size; ++i) {
        size_t bit = size >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    for (size_t length = 2; length <= size; length <<= 1) {
        const std::complex<double> turn =
            std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
        for (size_t start = 0; start < size; start += length) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < length / 2; ++k, w *= turn) {
                const auto even = values[start + k];
                const auto odd = values[start + k + length / 2] * w;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
            }
        }
    }
}

Colour heat(double level) {
    level = std::clamp(level, 0.0, 1.0);
    const auto part = [&](double from, double to) {
        return static_cast<uint8_t>(255 * std::clamp((level - from) / (to - from), 0.0, 1.0));
    };
    return {part(0.3, 0.6), part(0.6, 0.9),
            static_cast<uint8_t>(std::max<int>(part(0.0, 0.3) - part(0.3, 0.6), part(0.9, 1.0))),
            255};
}

/// The FFT bin that a row of pitch begins at.
size_t binOfRow(int row) {
    constexpr double kBinsPerHertz = static_cast<double>(kWindow) / kRate;
    const double hertz = kLowest * std::pow(kRate / 2 / kLowest, row / double{kBands});
    return std::min(kWindow / 2, static_cast<size_t>(hertz * kBinsPerHertz));
}

/// Fills one column with the spectrum of the window that begins at `start`. Rows are spaced
/// evenly in pitch, each showing the loudest bin it covers; a sine at full scale shows at 0 dB.
void drawSpectrum(Image& image, int column, std::span<const float> samples, size_t start,
                  std::vector<std::complex<double>>& window) {
    for (size_t n = 0; n < kWindow; ++n) {
        const size_t at = start + n;
        const double sample = at < samples.size() ? samples[at] : 0;
        const double hann =
            0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(n) / kWindow);
        window[n] = sample * hann;
    }
    fft(window);
    for (int band = 0; band < kBands; ++band) {
        double power = 0;
        for (size_t at = binOfRow(band); at <= std::max(binOfRow(band), binOfRow(band + 1) - 1);
             ++at)
            power = std::max(power, std::norm(window[at]));
        const double db = 10 * std::log10(power / kFullScale + kLeastPower);
        image.set(column, kBands - 1 - band, heat((db - kFloorDb) / -kFloorDb));
    }
}

/// Draws the wave's envelope under the spectrum: `most` is its largest magnitude in the column.
void drawWave(Image& image, int column, float most) {
    const int height = static_cast<int>(std::lround(most * (kWaveHeight / 2)));
    for (int y = -height; y <= height; ++y)
        image.set(column, kBands + kWaveHeight / 2 + y, most > kClipping ? kClipped : kWave);
}

}  // namespace

Image spectrogram(std::span<const float> samples) {
    const size_t hop = std::max(kFewestSamplesPerColumn, samples.size() / kMostColumns + 1);
    const int columns = static_cast<int>(samples.size() / hop + 1);
    Image image(columns, kBands + kWaveHeight, kBlack);
    std::vector<std::complex<double>> window(kWindow);
    for (int column = 0; column < columns; ++column) {
        const size_t start = static_cast<size_t>(column) * hop;
        drawSpectrum(image, column, samples, start, window);
        float most = 0;
        for (size_t n = start; n < std::min(start + hop, samples.size()); ++n)
            most = std::max(most, std::abs(samples[n]));
        drawWave(image, column, most);
    }
    return image;
}

}  // namespace bake::sound
