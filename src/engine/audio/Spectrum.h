#pragma once

#include <span>

namespace Engine {

/// The strength of each of `bands.size()` bands of equal width, from 0 to half the rate of `samples`, which are twice
/// as many and taken through a Hann window: a sine of amplitude a shows a/2 in its band. The count of bands is a power
/// of 2; other counts throw.
void MeasureSpectrum(std::span<const float> samples, std::span<float> bands);

}  // namespace Engine
