#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "framework/Prelude.h"

namespace Halvane {

/// Received message bodies, first in first out, kept back to back: each costs its own bytes and a 4-byte length, and
/// no allocation of its own. Not synchronised.
class ReceiveQueue {
public:
    static constexpr std::size_t LengthSize = sizeof(std::uint32_t);

    /// A body of 4 GiB or more, which no frame carries, throws.
    void Push(ByteSpan body);
    std::optional<Bytes> Pop();
    void Clear();

    std::size_t GetCount() const { return _lengths.size(); }

    /// What the queued messages cost: their bodies and their lengths.
    std::size_t GetByteCount() const { return _bytes.size() + LengthSize * _lengths.size(); }

private:
    std::deque<std::byte> _bytes;
    std::deque<std::uint32_t> _lengths;
};

}  // namespace Halvane
