/*
 * Measures how strong each frequency is in a stretch of sound: it fades the ends with a window,
 * runs a fast Fourier transform and scales the sizes of the results. The transform first reorders
 * the values, then merges ever longer blocks in place.
 */
#include "engine/audio/Spectrum.h"

#include <bit>
#include <cmath>
#include <complex>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

/// In place, radix 2; the size is a power of 2.
void Transform(std::vector<std::complex<double>>& values) {
    const std::size_t size = values.size();
    // `j` counts along with `i` but with its bits reversed: of 8 values, 1 (001) changes places
    // with 4 (100). Swapping only when `i < j` keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        std::size_t bit = size >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    for (std::size_t length = 2; length <= size; length <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t start = 0; start < size; start += length) {
            std::complex<double> turn = 1;
            for (std::size_t k = 0; k < length / 2; ++k, turn *= step) {
                // Both are copied before either place is overwritten.
                const std::complex<double> even = values[start + k], odd = values[start + k + length / 2] * turn;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
            }
        }
    }
}

}  // namespace

void MeasureSpectrum(std::span<const float> samples, std::span<float> bands) {
    // Zero is no power of 2, so empty bands throw as well.
    if (!std::has_single_bit(bands.size()) || samples.size() != 2 * bands.size())
        throw std::invalid_argument("a spectrum needs a power of 2 of bands and twice as many samples");
    const std::size_t size = samples.size();
    std::vector<std::complex<double>> values(size);
    double windowSum = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / size);
        values[i] = window * samples[i];
        windowSum += window;
    }
    Transform(values);
    // Dividing by the window's sum makes the result independent of the count of samples. The upper
    // half of `values` mirrors the lower for real input, and is left out.
    for (std::size_t k = 0; k < bands.size(); ++k) bands[k] = static_cast<float>(std::abs(values[k]) / windowSum);
}

}  // namespace Engine
