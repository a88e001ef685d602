#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "framework/Prelude.h"

namespace Halvane {

enum class EndianType { BigEndian, LittleEndian };

/// Cuts a byte stream into frames: a 32-bit length, and then a body of that many bytes.
class FrameCutter {
public:
    using FrameHandler = std::function<void(Bytes body)>;

    /// The longest body that is taken.
    static const std::uint32_t Limit;

    explicit FrameCutter(EndianType endianType) : _endianType(endianType) {}

    static Bytes MakeFrame(ByteSpan body, EndianType endianType);

    /// Calls `onFrame` for each frame that `bytes` completes; an empty frame takes a further byte to complete. Throws
    /// at a length beyond the limit, and the stream is then of no more use.
    void Feed(ByteSpan bytes, const FrameHandler& onFrame);

    /// The same, a frame at a time: takes bytes from the front of `bytes` until they complete a frame, and gives its
    /// body. None once `bytes` is used up, which is left empty then.
    std::optional<Bytes> Next(ByteSpan& bytes);

    /// Fed, but not yet handed out.
    std::size_t GetPendingCount() const { return _prefixCount + _body.size(); }

private:
    using Prefix = std::array<std::byte, sizeof(std::uint32_t)>;

    void BeginBody();

    EndianType _endianType;
    Prefix _prefix{};
    std::size_t _prefixCount = 0;
    std::uint32_t _length = 0;
    Bytes _body;
};

}  // namespace Halvane
