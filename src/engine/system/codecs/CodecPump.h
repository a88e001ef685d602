#pragma once

#include <cstdint>

#include "engine/core/Error.h"
#include "engine/system/Streams.h"

namespace Engine {

/// Moves bytes from a source through a zlib or liblzma stream, whose buffer fields have the same names, into a sink.
template <class Stream>
class CodecPump {
public:
    CodecPump(Stream& stream, const ByteSource& source, const ByteSink& sink, std::uint64_t limit = UINT64_MAX)
        : _stream(stream), _source(source), _sink(sink), _limit(limit) {}

    /// Reads on when the stream has used up its input; false once there is no more.
    bool HasInput() {
        if (_stream.avail_in == 0 && !_isDrained) {
            _stream.next_in = reinterpret_cast<std::uint8_t*>(_input.data());
            _stream.avail_in = static_cast<unsigned>(_source(_input));
            _isDrained = _stream.avail_in == 0;
        }
        return !_isDrained;
    }

    /// Calls `code(isLastInput)` with room for output, hands on what it wrote, and gives its result.
    template <class Code>
    auto Step(Code code) {
        _stream.next_out = reinterpret_cast<std::uint8_t*>(_output.data());
        _stream.avail_out = BufferSize;
        const auto result = code(!HasInput());
        const std::size_t count = BufferSize - _stream.avail_out;
        if ((_written += count) > _limit) throw Error("the data expands beyond the limit of {} bytes", _limit);
        if (count > 0) _sink({_output.data(), count});
        return result;
    }

private:
    static constexpr unsigned BufferSize = 4096;

    Stream& _stream;
    const ByteSource& _source;
    const ByteSink& _sink;
    std::uint64_t _limit;
    std::uint64_t _written = 0;
    bool _isDrained = false;
    Bytes _input = Bytes(BufferSize);
    Bytes _output = Bytes(BufferSize);
};

}  // namespace Engine
