/*
 * Builds frames of a 32-bit length followed by a body, and cuts a byte stream back into such
 * bodies. Feed calls Next until it yields nothing; the prefix, its count and the body persist
 * between calls, so a frame may arrive in several pieces.
 */
#include "net/FrameCutter.h"

#include <algorithm>
#include <utility>

#include "framework/binary/Converter.h"

namespace Halvane {
namespace {

std::uint32_t InOrder(std::uint32_t length, EndianType endianType) {
    // Serves writing and reading alike, since the same conversion undoes itself.
    return endianType == EndianType::BigEndian ? Converter::GetBigEndian(length) : Converter::GetLittleEndian(length);
}

}  // namespace

const std::uint32_t FrameCutter::Limit = BRASCA_FRAME_LIMIT;

Bytes FrameCutter::MakeFrame(ByteSpan body, EndianType endianType) {
    if (!std::in_range<std::uint32_t>(body.size())) throw Error("no frame can hold {} bytes", body.size());
    const auto prefix = std::bit_cast<Prefix>(InOrder(static_cast<std::uint32_t>(body.size()), endianType));
    Bytes frame(prefix.size() + body.size());
    // The inner copy returns the position just after the prefix, where the body begins.
    std::ranges::copy(body, std::ranges::copy(prefix, frame.begin()).out);
    return frame;
}

void FrameCutter::Feed(ByteSpan bytes, const FrameHandler& onFrame) {
    while (std::optional<Bytes> body = Next(bytes)) onFrame(std::move(*body));
}

std::optional<Bytes> FrameCutter::Next(ByteSpan& bytes) {
    while (!bytes.empty()) {
        if (_prefixCount < _prefix.size()) {
            _prefix[_prefixCount++] = bytes.front();
            bytes = bytes.subspan(1);
            if (_prefixCount == _prefix.size()) BeginBody();
            continue;
        }
        // Takes no more than the body still lacks: with length 10, 6 held and 9 arriving, 4 are
        // taken and 5 remain for the next frame.
        const ByteSpan piece = bytes.first(std::min(bytes.size(), _length - _body.size()));
        bytes = bytes.subspan(piece.size());
        _body.insert(_body.end(), piece.begin(), piece.end());
        if (_body.size() < _length) return std::nullopt;
        _prefixCount = 0;
        // The exchange also leaves _body empty, which the size arithmetic for the next frame
        // relies on.
        return std::exchange(_body, {});
    }
    return std::nullopt;
}

void FrameCutter::BeginBody() {
    _length = InOrder(std::bit_cast<std::uint32_t>(_prefix), _endianType);
    // Checked before reserving, so an excessive length allocates nothing.
    if (_length > Limit) throw Error("a frame of {} bytes is beyond the limit of {}", _length, Limit);
    // Each byte is then copied once, however many reads the frame takes.
    _body.reserve(_length);
}

}  // namespace Halvane
