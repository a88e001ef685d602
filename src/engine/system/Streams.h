#pragma once

#include <algorithm>
#include <functional>

#include "engine/core/Bytes.h"

namespace Engine {

/// Fills the front of the buffer and gives the count; 0 only at the end.
using ByteSource = std::function<std::size_t(std::span<std::byte>)>;

/// Takes the next bytes, which are valid only during the call.
using ByteSink = std::function<void(ByteSpan)>;

/// `bytes` must outlive the source.
inline ByteSource SourceOf(ByteSpan bytes) {
    return [bytes](std::span<std::byte> buffer) mutable {
        const std::size_t count = std::min(bytes.size(), buffer.size());
        std::copy_n(bytes.begin(), count, buffer.begin());
        bytes = bytes.subspan(count);
        return count;
    };
}

/// Appends to `bytes`, which must outlive the sink.
inline ByteSink SinkInto(Bytes& bytes) {
    return [&bytes](ByteSpan more) { bytes.insert(bytes.end(), more.begin(), more.end()); };
}

}  // namespace Engine
