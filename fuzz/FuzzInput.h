#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Bytes.h"
#include "engine/core/Log.h"

namespace Fuzz {

/// Takes a fuzzer's bytes apart, front first. Past the end, everything reads as zero or empty.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : _bytes(reinterpret_cast<const std::byte*>(data), size) {}

    std::uint8_t TakeByte() {
        if (_bytes.empty()) return 0;
        const auto byte = static_cast<std::uint8_t>(_bytes.front());
        _bytes = _bytes.subspan(1);
        return byte;
    }

    Engine::ByteSpan Take(std::size_t count) {
        const Engine::ByteSpan taken = _bytes.first(std::min(count, _bytes.size()));
        _bytes = _bytes.subspan(taken.size());
        return taken;
    }

    /// Up to the first "\n", which is dropped.
    std::string TakeLine() {
        const std::string_view rest = Engine::AsText(_bytes);
        const std::size_t end = rest.find('\n');
        std::string line(rest.substr(0, end));
        _bytes = _bytes.subspan(end == std::string_view::npos ? _bytes.size() : end + 1);
        return line;
    }

    Engine::ByteSpan Rest() const { return _bytes; }
    std::string RestText() const { return std::string(Engine::AsText(_bytes)); }
    bool IsEmpty() const { return _bytes.empty(); }

private:
    Engine::ByteSpan _bytes;
};

/// A target's log lines would drown the fuzzer's own.
inline void Silence() {
    Engine::Log::SetPrinting(false);
}

}  // namespace Fuzz
