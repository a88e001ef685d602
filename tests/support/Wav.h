/*
 * Builds a 16-bit PCM WAV file in memory. Numbers are copied as they lie in memory, so the machine
 * must be little-endian, as the format is.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Bytes.h"

namespace Testing {

constexpr int WavRate = 8000;

/// The values as they lie in memory.
template <class T>
std::string Raw(const std::vector<T>& values) {
    return std::string(Engine::AsText(std::as_bytes(std::span(values))));
}

inline std::string Wav(const std::vector<std::int16_t>& values, std::int16_t channels) {
    // Three values give 6 bytes, and the RIFF size then is 42.
    const auto size = static_cast<std::int32_t>(values.size() * 2);
    return "RIFF" + Raw<std::int32_t>({36 + size}) + "WAVEfmt " + Raw<std::int32_t>({16}) +
           Raw<std::int16_t>({1, channels}) + Raw<std::int32_t>({WavRate, WavRate * 2 * channels}) +
           Raw<std::int16_t>({static_cast<std::int16_t>(2 * channels), 16}) + "data" + Raw<std::int32_t>({size}) +
           Raw(values);
}

}  // namespace Testing
